#include "charts/level_charts.h"

#include "store/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vkt {
namespace {

const std::filesystem::path Fixtures = VKT_FIXTURES;

LevelRecord Level(float height, float temperature, float humidity = NoValue,
                  float windDir = NoValue, float windSpeed = NoValue) {
    LevelRecord r{};
    r.Height = height;
    r.Temperature = temperature;
    r.Humidity = humidity;
    r.WindDir = windDir;
    r.WindSpeed = windSpeed;
    return r;
}

using XY = std::vector<std::pair<double, double>>;

XY Points(const ChartSeries& s) {
    XY out;
    for (int i = 0; i < s.Count(); ++i)
        out.emplace_back(s.XValue(i), s.YValue(i));
    return out;
}

std::vector<bool> SuspiciousFlags(const ChartSeries& s) {
    std::vector<bool> out;
    for (int i = 0; i < s.Count(); ++i) {
        const bool labelled = s.Label(i) == SuspiciousLevelLabel;
        EXPECT_EQ(labelled, s.PointColour(i) == SuspiciousLevelColour) << i;
        out.push_back(labelled);
    }
    return out;
}

class PrimaryLevels : public testing::Test {
protected:
    PrimaryLevels() { catalogue.CreateChartSeries(); }

    void Show(const std::vector<LevelRecord>& levels, int lastWindLevel,
              const std::filesystem::path& specialPoints = "absent.SPoints") {
        for (const auto& l : levels)
            store.PrimaryLevels.AddRecord(l);
        store.PrimaryLastWindLevel = lastWindLevel;
        ShowPrimaryLevels(store, catalogue, specialPoints);
    }

    const ChartSeries& S(const char* name) { return catalogue.SeriesNamed(name); }

    SoundingStore store;
    SeriesCatalogue catalogue;
};

struct LapseCase {
    const char* what;
    std::vector<std::pair<float, float>> levels; // height m, temperature °C
    std::vector<bool> suspicious;                // per drawn T1 point
};

class SuspiciousLevel : public PrimaryLevels, public testing::WithParamInterface<LapseCase> {};

TEST_P(SuspiciousLevel, IsLabelledInMaroon) {
    std::vector<LevelRecord> levels;
    for (const auto& [h, t] : GetParam().levels)
        levels.push_back(Level(h, t));
    Show(levels, 0);
    EXPECT_EQ(SuspiciousFlags(S("T1")), GetParam().suspicious);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuspiciousLevel,
    testing::Values(
        LapseCase{"lapse_15_per_km", {{100, 15.0f}, {300, 12.0f}}, {false, true}},
        LapseCase{"lapse_12_5_per_km", {{100, 15.0f}, {300, 12.5f}}, {false, false}},
        LapseCase{"warming_with_height", {{100, 10.0f}, {300, 20.0f}}, {false, false}},
        LapseCase{"same_height_jump_0_3", {{500, 10.0f}, {500, 10.3f}}, {false, true}},
        LapseCase{"same_height_jump_0_1", {{500, 10.0f}, {500, 10.1f}}, {false, false}},
        LapseCase{"falling_height_jump", {{500, 10.0f}, {400, 9.5f}}, {false, true}},
        // The level after a missing temperature is compared with the last valid one:
        // 15 -> 12 over 200 m is suspicious, 13 -> 12 over 100 m would not be.
        LapseCase{"missing_between", {{100, 15.0f}, {200, -999.0f}, {300, 12.0f}}, {false, true}},
        LapseCase{"first_valid_never", {{100, -999.0f}, {200, -50.0f}}, {false}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PrimaryLevels, ValuesOfMinus99OrLessAreMissingValueByValue) {
    Show({Level(1000, -99.0f, -99.0f), Level(2000, -98.9f, 50.0f), Level(3000, -120.0f, 40.0f)}, 0);
    ASSERT_EQ(S("T1").Count(), 1);
    EXPECT_FLOAT_EQ(S("T1").XValue(0), -98.9f);
    EXPECT_DOUBLE_EQ(S("T1").YValue(0), 2.0);
    EXPECT_EQ(Points(S("U1")), (XY{{50, 2}, {40, 3}}));
}

TEST_F(PrimaryLevels, WindPointsStopAfterTheLastWindLevel) {
    struct Case {
        int lastWindLevel;
        int windPoints;
    };
    for (const auto& c : {Case{5, 6}, Case{0, 1}, Case{-1, 0}}) {
        SCOPED_TRACE(c.lastWindLevel);
        catalogue.ClearPrimarySeries();
        std::vector<LevelRecord> levels;
        for (int i = 0; i < 9; ++i)
            levels.push_back(Level(100.0f * i, 10, 50, 180.0f + i, 5.0f + i));
        Show(levels, c.lastWindLevel);
        EXPECT_EQ(S("D1").Count(), c.windPoints);
        EXPECT_EQ(S("V1").Count(), c.windPoints);
        EXPECT_EQ(S("T1").Count(), 9);
        if (c.windPoints > 0) {
            EXPECT_EQ(Points(S("V1")).back(),
                      std::make_pair(5.0 + c.lastWindLevel, 0.1 * c.lastWindLevel));
        }
    }
}

TEST_F(PrimaryLevels, MissingWindValuesAreSkippedSeparately) {
    Show({Level(1000, 0, 0, NoValue, 7), Level(2000, 0, 0, 90, NoValue)}, 1);
    EXPECT_EQ(Points(S("D1")), (XY{{90, 2}}));
    EXPECT_EQ(Points(S("V1")), (XY{{7, 1}}));
}

TEST_F(PrimaryLevels, ProfilesKeepLevelOrderAndTheListIsEmptied) {
    Show({Level(300, 12), Level(100, 15), Level(200, 14)}, 0);
    EXPECT_EQ(Points(S("T1")), (XY{{12, 0.3}, {15, 0.1}, {14, 0.2}}));
    EXPECT_EQ(store.PrimaryLevels.Count(), 0);
}

TEST_F(PrimaryLevels, SpecialPointsFillTheFourMarkerSeriesInBlockOrder) {
    Show({}, 0, Fixtures / "spoints_four_blocks.SPoints");
    EXPECT_EQ(Points(S("Ds1")), (XY{{270, 1.0}, {275.5, 2.0005}}));
    EXPECT_EQ(Points(S("Vs1")), (XY{{12.5, 1.5}}));
    ASSERT_EQ(S("Ts1").Count(), 3);
    // Both numbers are held in single precision before they are plotted.
    EXPECT_EQ(S("Ts1").XValue(0), static_cast<double>(15.2f));
    EXPECT_EQ(S("Ts1").XValue(2), -10.0);
    EXPECT_EQ(Points(S("Us1")), (XY{{80, 0.5}}));
    EXPECT_FALSE(S("Ts1").HasLabels());
    EXPECT_FALSE(S("Ts1").HasPointColours());
    EXPECT_EQ(S("T1").Count(), 0);
}

TEST_F(PrimaryLevels, EmptyFirstBlockContinuesWithTheNextCount) {
    Show({}, 0, Fixtures / "spoints_first_block_empty.SPoints");
    EXPECT_EQ(S("Ds1").Count(), 0);
    EXPECT_EQ(Points(S("Vs1")), (XY{{12.5, 1.5}}));
}

TEST_F(PrimaryLevels, MissingSpecialPointsFileIsSilentAndLevelsAreDrawn) {
    Show({Level(100, 15)}, 0, Fixtures / "no_such_flight.SPoints");
    EXPECT_EQ(S("T1").Count(), 1);
    for (const char* name : {"Ds1", "Vs1", "Ts1", "Us1"})
        EXPECT_EQ(S(name).Count(), 0) << name;
}

// A file that ends inside a block gives the points it holds and invents none.
TEST_F(PrimaryLevels, TruncatedFileGivesOnlyThePointsItHolds) {
    Show({}, 0, Fixtures / "spoints_truncated.SPoints");
    EXPECT_EQ(Points(S("Ds1")), (XY{{270, 1}, {280, 2}}));
    for (const char* name : {"Vs1", "Ts1", "Us1"})
        EXPECT_EQ(S(name).Count(), 0) << name;
}

TEST_F(PrimaryLevels, BadNumberStopsWithInOutErrorKeepingWhatWasDrawn) {
    EXPECT_THROW(Show({Level(100, 15)}, 0, Fixtures / "spoints_bad_number.SPoints"), InOutError);
    EXPECT_EQ(store.PrimaryLevels.Count(), 0);
    EXPECT_EQ(S("T1").Count(), 1);
    EXPECT_EQ(Points(S("Ds1")), (XY{{270, 1}}));
    EXPECT_EQ(Points(S("Vs1")), (XY{{12.5, 1.5}}));
}

TEST_F(PrimaryLevels, FractionalCountIsNotACount) {
    EXPECT_THROW(Show({}, 0, Fixtures / "spoints_fractional_count.SPoints"), InOutError);
    EXPECT_EQ(S("Ds1").Count(), 0);
}

TEST(SpecialPointsFile, ReplacesTheExtensionOfThePrimaryFile) {
    struct Case {
        const char* primary;
        const char* special;
    };
    for (const auto& c :
         {Case{"20230415-0000.TAE3", "20230415-0000.SPoints"},
          Case{"15.4.2023-A.B.TAE03", "15.4.2023-A.B.SPoints"}, Case{"FLIGHT", "FLIGHT.SPoints"}})
        EXPECT_EQ(SpecialPointsFileName(c.primary), c.special) << c.primary;
}

} // namespace
} // namespace vkt
