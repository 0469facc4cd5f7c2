#include "readers/profile_reader.h"

#include "reader_test_support.h"
#include "store/code_page.h"
#include "store/errors.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

struct ProfileRead : ::testing::Test {
    SoundingStore store;
    RecordingPort port;
    TempFolder folder;

    std::vector<ProfSample> Read(const std::filesystem::path& file, bool prof) {
        EXPECT_TRUE(ReadProfile(store, port, file, prof));
        return store.ProfSamples.Records();
    }
};

TEST_F(ProfileRead, ProfTableFromItsHeaderWithLaunchHeightAndShiftedColumns) {
    store.ProfSamples.AddRecord(ProfSample{}); // an older sounding's sample goes first
    const auto s = Read(Fixture("prof_table.prof.1"), true);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_TRUE(port.messages.empty());

    EXPECT_FLOAT_EQ(s[0].Time, -1.0f); // before the launch: no height above it yet
    EXPECT_FLOAT_EQ(s[0].HeightAboveLaunch, NoProfValue);
    EXPECT_FLOAT_EQ(s[0].WindDir, NoProfValue);
    EXPECT_FLOAT_EQ(s[0].WindSpeed, NoProfValue);
    EXPECT_FLOAT_EQ(s[0].Temperature, 15.3f);
    EXPECT_EQ(s[0].Marks, 0);

    EXPECT_FLOAT_EQ(s[1].HeightAboveLaunch, 0);
    EXPECT_EQ(s[1].Marks, LaunchMark);

    EXPECT_FLOAT_EQ(s[2].SlantRange, 1200);
    EXPECT_FLOAT_EQ(s[2].Height, 400);
    EXPECT_FLOAT_EQ(s[2].HeightAboveLaunch, 248);
    EXPECT_FLOAT_EQ(s[2].Elevation, 10.5f);
    EXPECT_FLOAT_EQ(s[2].Azimuth, 45.25f);
    EXPECT_FLOAT_EQ(s[2].WindDir, 185);
    EXPECT_FLOAT_EQ(s[2].WindSpeed, 3);
    EXPECT_FLOAT_EQ(s[2].Temperature, NoProfValue); // "/////"
    EXPECT_FLOAT_EQ(s[2].Humidity, 82);
    EXPECT_EQ(s[2].Marks, MarkT | MarkU);

    EXPECT_FLOAT_EQ(s[3].HeightAboveLaunch, 1000);
    EXPECT_FLOAT_EQ(s[3].Humidity, 100); // one column wider, the marks move with it
    EXPECT_EQ(s[3].Marks, MarkD);

    const float expectedTime[] = {100, 1000};
    const float expectedRange[] = {5000, 20000};
    const float expectedTemperature[] = {8, -20};
    const float expectedHumidity[] = {70, 60};
    for (int i = 0; i < 2; ++i) { // times of four and five digits before the point
        const ProfSample& wide = s[4 + i];
        EXPECT_FLOAT_EQ(wide.Time, expectedTime[i]);
        EXPECT_FLOAT_EQ(wide.SlantRange, expectedRange[i]);
        EXPECT_FLOAT_EQ(wide.Temperature, expectedTemperature[i]);
        EXPECT_FLOAT_EQ(wide.Humidity, expectedHumidity[i]);
    }
    EXPECT_FLOAT_EQ(s[5].HeightAboveLaunch, 6000);
}

TEST_F(ProfileRead, ProfMarkCodes) {
    struct Case {
        const char* codes;
        std::uint16_t marks;
    };
    const Case cases[] = {
        {"UI dR V", MarkU | MarkV},
        {"TR", 0},
        {"TI", MarkT},
        {"uR U", 0},
        {"TR TR", MarkT},
        {"tR T", 0},
        {"dR D", 0},
        {"DI dR", MarkD},
        {"vR V", 0},
        {"VI", MarkV},
        {"xTRx", 0},
        {"", 0},
    };
    const auto s = Read(Fixture("prof_mark_codes.prof"), true);
    ASSERT_EQ(s.size(), std::size(cases));
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ(s[i].Marks, cases[i].marks) << "codes '" << cases[i].codes << "'";
}

TEST_F(ProfileRead, ProfBadLinesAreReportedAndSkippedAndABadLastLineIsDropped) {
    const auto s = Read(Fixture("prof_bad_lines.prof"), true);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_FLOAT_EQ(s[0].Time, 1);
    EXPECT_FLOAT_EQ(s[1].Time, 2);
    EXPECT_FLOAT_EQ(s[2].Time, 4);
    ASSERT_EQ(port.messages.size(), 2u); // the empty line, the bad elevation; not the last
    EXPECT_EQ(port.messages[0], "!Ошибка чтения prof!\n");
    EXPECT_EQ(port.messages[1].rfind("!Ошибка чтения prof!\n", 0), 0u);
    EXPECT_NE(port.messages[1].find("ошибка"), std::string::npos) << "the line in UTF-8";
    // The window's box names the file and how far it was read.
    ASSERT_EQ(port.findings.size(), 2u);
    EXPECT_EQ(port.findings[0].file, Fixture("prof_bad_lines.prof"));
    EXPECT_EQ(port.findings[0].found, "отсчётов прочитано до ошибки: 1");
    EXPECT_EQ(port.findings[1].found, "отсчётов прочитано до ошибки: 2");
}

TEST_F(ProfileRead, ProfShiftDetectionSurvivesABlankLineAndStopsAtATimeWithoutPoint) {
    const auto s = Read(Fixture("prof_shift_detection.prof"), true);
    ASSERT_EQ(s.size(), 4u);
    const float expectedRange[] = {990, 1000, 1001, 1002};
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_FLOAT_EQ(s[i].SlantRange, expectedRange[i]) << i;
    EXPECT_FLOAT_EQ(s[3].Time, 1000); // read one column wide, as the line before
    EXPECT_EQ(port.messages.size(), 1u);
}

TEST_F(ProfileRead, ProfWithoutHeaderGivesNoSamples) {
    const auto file = folder.Write("a.prof", CrLfLines({" 0.0 whatever", "1 2 3"}));
    EXPECT_TRUE(Read(file, true).empty());
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(ProfileRead, RawReportBelowStationHeightAndColumnHeader) {
    store.ProfSamples.AddRecord(ProfSample{});
    const auto s = Read(Fixture("raw_report.RAWDATA"), false);
    ASSERT_EQ(s.size(), 4u) << "blank lines are no samples";
    for (const ProfSample& sample : s) {
        EXPECT_FLOAT_EQ(sample.WindDir, NoProfValue);
        EXPECT_FLOAT_EQ(sample.WindSpeed, NoProfValue);
        EXPECT_EQ(sample.Marks, RawMarks);
    }
    EXPECT_FLOAT_EQ(s[0].Time, 0);
    EXPECT_FLOAT_EQ(s[0].HeightAboveLaunch, 0);
    EXPECT_FLOAT_EQ(s[0].Humidity, 80);

    EXPECT_FLOAT_EQ(s[1].Time, 60);
    EXPECT_FLOAT_EQ(s[1].Height, 1152);
    EXPECT_FLOAT_EQ(s[1].HeightAboveLaunch, 1000);
    EXPECT_FLOAT_EQ(s[1].SlantRange, 1500);
    EXPECT_FLOAT_EQ(s[1].Elevation, 30.5f);
    EXPECT_FLOAT_EQ(s[1].Azimuth, 120.25f);
    EXPECT_FLOAT_EQ(s[1].Temperature, 10.5f);
    EXPECT_FLOAT_EQ(s[1].Humidity, 75);

    EXPECT_FLOAT_EQ(s[2].Height, NoProfValue);
    EXPECT_FLOAT_EQ(s[2].HeightAboveLaunch, NoProfValue);
    EXPECT_FLOAT_EQ(s[2].SlantRange, 3000);
    EXPECT_FLOAT_EQ(s[2].Elevation, NoProfValue);
    EXPECT_FLOAT_EQ(s[2].Azimuth, 130);
    EXPECT_FLOAT_EQ(s[2].Humidity, NoProfValue) << "two values in the humidity part";

    EXPECT_FLOAT_EQ(s[3].Time, 1800.5f); // the fixed widths count from the end of the time
    EXPECT_FLOAT_EQ(s[3].HeightAboveLaunch, 12000);
    EXPECT_FLOAT_EQ(s[3].Temperature, -55.5f);
    EXPECT_FLOAT_EQ(s[3].Humidity, 9);
}

TEST_F(ProfileRead, RawStationHeight) {
    struct Case {
        const char* line;
        float heightAboveLaunch;
    };
    const Case cases[] = {
        {"НАД УРОВНЕМ МОРЯ: 152.0", 1000},
        {"НАД УРОВНЕМ МОРЯ (М): 1: 200", 952},
        {"НАД УРОВНЕМ МОРЯ 152", 1152},
        {"НАД УРОВНЕМ МОРЯ: 15 м", 1152},
    };
    for (const Case& c : cases) {
        const std::string text = CrLfLines({Utf8ToCp1251(c.line), " t  H  U", "60  1152      0"});
        const auto s = Read(folder.Write("a.RAW", text), false);
        ASSERT_EQ(s.size(), 1u) << c.line;
        EXPECT_FLOAT_EQ(s[0].HeightAboveLaunch, c.heightAboveLaunch) << c.line;
    }
}

TEST_F(ProfileRead, RawLfOnlyLinesAndAMissingHeaderLine) {
    const std::string lf = Utf8ToCp1251("УРОВНЕМ МОРЯ: 100\n t H U\n10   150\n20   250");
    const auto s = Read(folder.Write("lf.RAW", lf), false);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FLOAT_EQ(s[1].HeightAboveLaunch, 150);

    const std::string noStation = CrLfLines({" t H U", "10   150"});
    EXPECT_TRUE(Read(folder.Write("b.RAW", noStation), false).empty());
}

TEST_F(ProfileRead, RawTimeThatIsNoNumberPassesToTheCallerWithTheSamplesBefore) {
    const std::string text =
        CrLfLines({Utf8ToCp1251("УРОВНЕМ МОРЯ: 0"), " t H U", "10   150", "1O   160"});
    EXPECT_THROW(ReadProfile(store, port, folder.Write("bad.RAW", text), false), InOutError);
    ASSERT_EQ(store.ProfSamples.Count(), 1);
    EXPECT_FLOAT_EQ(store.ProfSamples.GetRecord(0).Height, 150);
}

TEST_F(ProfileRead, AFileThatCannotBeOpenedPassesToTheCaller) {
    for (bool prof : {true, false})
        EXPECT_THROW(ReadProfile(store, port, folder.Path() / "absent.prof", prof), InOutError);
}

} // namespace
} // namespace vkt
