#include "flights/flight_files.h"

#include "store/errors.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vkt {
namespace {

namespace fs = std::filesystem;

TEST(FlightFileNames, ExtensionIsReplacedFromTheLastDot) {
    EXPECT_EQ(ReplaceExtension("20081231-0630.TAE03", ".tu"), "20081231-0630.tu");
    EXPECT_EQ(ReplaceExtension("A.B.TAE3", ".prof.1"), "A.B.prof.1");
    EXPECT_EQ(ReplaceExtension("NOEXT", ".CRD"), "NOEXT.CRD");
    EXPECT_EQ(ExtensionOf("20081231-0630.TAE03"), ".TAE03");
    EXPECT_EQ(ExtensionOf("NOEXT"), "");
}

struct MaskCase {
    const char* name;
    const char* mask;
    bool matches;
};

class MaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTest, WildcardsAndLetterCase) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTest,
    ::testing::Values(MaskCase{"KN123456.789", "KN*.*", true}, MaskCase{"kn1.x", "KN*.*", true},
                      MaskCase{"KN123456", "KN*.*", false}, MaskCase{"A.KN", "*.KN", true},
                      MaskCase{"A.KNX", "*.KN", false}, MaskCase{"A0011231.EDT", "*.EDT", true},
                      MaskCase{"A0011231.EDT.BAK", "*.EDT", false},
                      MaskCase{"ЖУК.EDT", "???.EDT", true}, MaskCase{"ЖУК.EDT", "??.EDT", false},
                      MaskCase{"", "*", true}, MaskCase{"X", "", false}));

TEST(FlightFileLookUp, FindsTheFileWhateverItsLetterCase) {
    TempFolder folder;
    folder.Write("20081231-0630.Tu", "x");
    folder.Write("Выпуск.crd", "x");
    fs::create_directory(folder.Path() / "20081231-0630.KN04");

    const auto tu = FindFlightFile(folder.Path(), "20081231-0630.tu");
    ASSERT_TRUE(tu);
    EXPECT_EQ(tu->filename(), "20081231-0630.Tu");
    // Cyrillic letters keep their spelling; only ASCII letters are compared without case.
    const auto crd = FindFlightFile(folder.Path(), "Выпуск.CRD");
    ASSERT_TRUE(crd);
    EXPECT_EQ(crd->filename(), "Выпуск.crd");
    EXPECT_FALSE(FindFlightFile(folder.Path(), "20081231-0630.CRD"));
    // a folder where a file is expected counts as absent
    EXPECT_FALSE(FindFlightFile(folder.Path(), "20081231-0630.KN04"));
    EXPECT_FALSE(FindFlightFile(folder.Path() / "missing", "20081231-0630.tu"));
}

TEST(FlightFileLookUp, PrefersTheExactSpelling) {
    TempFolder folder;
    folder.Write("a.tu", "lower");
    folder.Write("A.TU", "upper");
    folder.Write("A.tu", "exact");
    EXPECT_EQ(FindFlightFile(folder.Path(), "A.tu")->filename(), "A.tu");
}

TEST(FlightFileLookUp, FolderComponentsResolveWhateverTheirCase) {
    TempFolder folder;
    fs::create_directories(folder.Path() / "Arch" / "data");
    EXPECT_EQ(ResolveFolderCase(folder.Path() / "ARCH" / "DATA"), folder.Path() / "Arch" / "data");
    EXPECT_EQ(ResolveFolderCase(folder.Path() / "ARCH" / "NONE"), folder.Path() / "ARCH" / "NONE");
}

TEST(FlightFileNames, CharactersAreCodePoints) {
    EXPECT_EQ(FirstCharacters("ВЫПУСК", 3), "ВЫП");
    EXPECT_EQ(FirstCharacters("AB", 8), "AB");
    EXPECT_EQ(FolderWithSeparator("/data/ARCH"), "/data/ARCH/");
    EXPECT_EQ(FolderWithSeparator("/data/ARCH/"), "/data/ARCH/");
}

TEST(FlightOnTheCommandLine, OpensWithTheKindOfItsExtension) {
    const std::tuple<const char*, FileKind, FileKind> cases[] = {
        {"a/20081231-0630.TAE03", FileKind::AvkAp, FileKind::MarlVektor},
        {"20081231-0630.tae3", FileKind::MarlVektor, FileKind::MarlVektor},
        {"20081231-0630.TAE3", FileKind::TuCrd, FileKind::AvkAp},
        {"x.RAWDATA", FileKind::AvkAp, FileKind::Raw},
        {"x.raw", FileKind::MarlVektor, FileKind::Raw},
        {"20081231-0630.tu", FileKind::AvkAp, FileKind::TuCrd},
        {"20081231-0630.CRD", FileKind::MarlVektor, FileKind::TuCrd},
    };
    for (const auto& [file, remembered, kind] : cases)
        EXPECT_EQ(FileKindOfFlight(file, remembered), kind) << file;
}

} // namespace
} // namespace vkt
