#include "commands/neighbour_pattern.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

struct PatternCase {
    const char* primary;
    MenuItem item;
    FileKind kind;
    const char* pattern;
};

class NeighbourPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NeighbourPatternTest, PresetsTheDialogWithTheNeighbourDay) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(NeighbourPattern(c.primary, c.item, c.kind), c.pattern);
}

constexpr MenuItem Prev = MenuItem::idPrimaryPrev;
constexpr MenuItem Same = MenuItem::idPrimaryAround;
constexpr MenuItem Next = MenuItem::idPrimaryNext;

INSTANTIATE_TEST_SUITE_P(
    Dates, NeighbourPatternTest,
    ::testing::Values(
        // compact layout, year roll-over both ways
        PatternCase{"20081231-0630.TAE03", Next, FileKind::MarlVektor, "20090101-????.TAE*"},
        PatternCase{"20090101-0630.TAE03", Prev, FileKind::MarlVektor, "20081231-????.TAE*"},
        PatternCase{"20081231-0630.TAE03", Same, FileKind::MarlVektor, "20081231*.TAE*"},
        PatternCase{"20080229-0630.TAE3", Next, FileKind::AvkAp, "20080301-????.TAE*"},
        PatternCase{"20080301-0630.TAE3", Prev, FileKind::AvkAp, "20080229-????.TAE*"},
        PatternCase{"20070301-0630.TAE3", Prev, FileKind::AvkAp, "20070228-????.TAE*"},
        // dotted layout: no leading zeros written, any read
        PatternCase{"1.3.2008-0630.TAE03", Prev, FileKind::MarlVektor, "29.2.2008-*.TAE*"},
        PatternCase{"31.12.2008-0630.TAE03", Next, FileKind::MarlVektor, "1.1.2009-*.TAE*"},
        PatternCase{"09.05.2010-1200.TAE03", Next, FileKind::MarlVektor, "10.5.2010-*.TAE*"},
        PatternCase{"31.12.2008-0630.TAE03", Same, FileKind::MarlVektor, "31.12.2008*.TAE*"},
        // the extensions of the other file kinds
        PatternCase{"20081231-0630.RAW", Next, FileKind::Raw, "20090101-????.RAW*"},
        PatternCase{"20081231-0630.TU", Next, FileKind::TuCrd,
                    "20090101-????.TU*;20090101-????*.CRD"},
        PatternCase{"20081231-0630.CRD", Same, FileKind::TuCrd, "20081231*.TU*;20081231**.CRD"}));

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, NeighbourPatternTest,
    ::testing::Values(
        // a date that does not exist or does not convert: first eight characters
        PatternCase{"20081341-0630.TAE03", Next, FileKind::MarlVektor, "20081341*.TAE*"},
        PatternCase{"20080230-0630.TAE03", Prev, FileKind::MarlVektor, "20080230*.TAE*"},
        PatternCase{"2008AB31-0630.TAE03", Next, FileKind::MarlVektor, "2008AB31*.TAE*"},
        PatternCase{"32.1.2008-0630.TAE03", Next, FileKind::MarlVektor, "32.1.200*.TAE*"},
        PatternCase{"1.2008-0630.TAE03", Next, FileKind::MarlVektor, "1.2008*.TAE*"},
        PatternCase{"FLIGHT-0630.TAE03", Prev, FileKind::MarlVektor, "FLIGHT*.TAE*"},
        PatternCase{"-0630.TAE03", Next, FileKind::MarlVektor, "*.TAE*"},
        // no "-" at all: whatever the item
        PatternCase{"ABCDEFGHIJ.TAE3", Prev, FileKind::AvkAp, "ABCDEFGH*.TAE*"},
        PatternCase{"ABCDEFGHIJ.TAE3", Same, FileKind::AvkAp, "ABCDEFGH*.TAE*"},
        PatternCase{"ABCDEFGHIJ.TAE3", Next, FileKind::AvkAp, "ABCDEFGH*.TAE*"},
        // Cyrillic names are cut by characters, never inside a letter
        PatternCase{"ВЫПУСКМОСКВА.TAE3", Next, FileKind::AvkAp, "ВЫПУСКМО*.TAE*"},
        PatternCase{"ДЕНЬЯНВАРЯ-0630.TAE3", Next, FileKind::AvkAp, "ДЕНЬЯНВА*.TAE*"}));

TEST(NeighbourPattern, FreeChoiceHasNoPattern) {
    EXPECT_EQ(NeighbourPattern("20081231-0630.TAE03", MenuItem::idPrimary, FileKind::MarlVektor),
              "");
}

// Archives kept in month folders: "yyyymm" side by side, or "mm" inside "yyyy".
TEST(NeighbourFolder, CrossesIntoTheNeighbourMonthsFolder) {
    const TempFolder archive;
    for (const char* month :
         {"ARCH/200812", "ARCH/200901", "YEARS/2008/12", "YEARS/2009/01", "ARCH/200811", "FLIGHTS"})
        std::filesystem::create_directories(archive.Path() / month);
    struct Case {
        const char* folder;
        const char* primary;
        MenuItem item;
        const char* expected;
    };
    const Case cases[] = {
        {"ARCH/200812/", "20081231-0630.TAE03", Next, "ARCH/200901/"},
        {"ARCH/200901/", "20090101-0630.TAE03", Prev, "ARCH/200812/"},
        {"YEARS/2008/12/", "31.12.2008-0630.TAE03", Next, "YEARS/2009/01/"},
        {"YEARS/2009/01/", "1.1.2009-0630.TAE03", Prev, "YEARS/2008/12/"},
        // the neighbour day in the same month, the same day, no month folder
        {"ARCH/200812/", "20081215-0630.TAE03", Next, "ARCH/200812/"},
        {"ARCH/200812/", "20081231-0630.TAE03", Same, "ARCH/200812/"},
        {"FLIGHTS/", "20081231-0630.TAE03", Next, "FLIGHTS/"},
        // a folder named by another month than the flight's, a neighbour folder missing
        {"ARCH/200901/", "20081231-0630.TAE03", Next, "ARCH/200901/"},
        {"ARCH/200811/", "20081101-0630.TAE03", Prev, "ARCH/200811/"},
        {"ARCH/200812/", "20081341-0630.TAE03", Next, "ARCH/200812/"},
    };
    const std::string root = archive.Path().string() + "/";
    for (const Case& c : cases)
        EXPECT_EQ(NeighbourFolder(root + c.folder, c.primary, c.item), root + c.expected)
            << c.folder << " " << c.primary;
}

} // namespace
} // namespace vkt
