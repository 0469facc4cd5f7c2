#include "store/file_kind.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

TEST(FileKind, IsTheSameNumberInTheDialogAndTheConfiguration) {
    for (int index = 1; index <= 4; ++index) {
        const std::optional<FileKind> kind = FileKindOfFilterIndex(index);
        ASSERT_TRUE(kind.has_value()) << index;
        EXPECT_EQ(FilterIndexOf(*kind), index);
        EXPECT_EQ(ConfigurationValueOf(*kind), index);
        EXPECT_EQ(FileKindOfConfigurationValue(index), *kind);
    }
    for (std::int64_t outside : {0LL, -1LL, 5LL, 1LL << 40}) {
        EXPECT_FALSE(FileKindOfFilterIndex(outside).has_value()) << outside;
        EXPECT_EQ(FileKindOfConfigurationValue(outside), DefaultFileKind) << outside;
    }
}

TEST(FileKind, TheSecondaryDialogHasOneEntryForTuAndCrd) {
    const struct {
        FileKind kind;
        int entry;
        FileKind chosen; // the kind its entry chooses
    } cases[] = {{FileKind::AvkAp, 1, FileKind::AvkAp},
                 {FileKind::MarlVektor, 2, FileKind::MarlVektor},
                 {FileKind::Raw, 3, FileKind::TuCrd},
                 {FileKind::TuCrd, 3, FileKind::TuCrd}};
    for (const auto& c : cases) {
        EXPECT_EQ(SecondaryEntryOf(c.kind), c.entry) << FilterIndexOf(c.kind);
        EXPECT_EQ(FileKindOfSecondaryEntry(c.entry), c.chosen) << c.entry;
    }
    EXPECT_FALSE(FileKindOfSecondaryEntry(0).has_value());
    EXPECT_FALSE(FileKindOfSecondaryEntry(4).has_value());
}

} // namespace
} // namespace vkt
