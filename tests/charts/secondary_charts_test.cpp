#include "charts/secondary_charts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vkt {
namespace {

class SecondaryCharts : public testing::Test {
protected:
    SecondaryCharts() { catalogue.CreateChartSeries(); }

    const ChartSeries& S(const char* name) { return catalogue.SeriesNamed(name); }

    void ShowCrd(const std::vector<CrdSample>& samples) {
        for (const auto& s : samples)
            store.SecondaryCrd.AddRecord(s);
        ShowSecondaryTuCrd(store, catalogue);
    }

    SoundingStore store;
    SeriesCatalogue catalogue;
};

TEST_F(SecondaryCharts, TelemetryOutsideMinus99To900IsNotDrawn) {
    struct Case {
        float value;
        bool drawn;
    };
    const std::vector<Case> cases{{-99.0f, false}, {-98.9f, true},   {899.9f, true},
                                  {900.0f, false}, {NoValue, false}, {25.0f, true}};
    // Temperature and humidity are tested apart: each case once as the temperature with
    // a valid humidity, once as the humidity with a valid temperature.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const float t = static_cast<float>(i);
        store.SecondaryTu.AddRecord({t, cases[i].value, 50.0f});
        store.SecondaryTu.AddRecord({t + 0.5f, 10.0f, cases[i].value});
    }
    ShowSecondaryTuCrd(store, catalogue);

    std::vector<double> tTimes, uTimes, expectedT, expectedU;
    for (int i = 0; i < S("tlmT2").Count(); ++i)
        tTimes.push_back(S("tlmT2").XValue(i));
    for (int i = 0; i < S("tlmU2").Count(); ++i)
        uTimes.push_back(S("tlmU2").XValue(i));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].drawn)
            expectedT.push_back(static_cast<double>(i));
        expectedU.push_back(static_cast<double>(i)); // humidity 50 of the first sample
        expectedT.push_back(i + 0.5);                // temperature 10 of the second
        if (cases[i].drawn)
            expectedU.push_back(i + 0.5);
    }
    EXPECT_EQ(tTimes, expectedT);
    EXPECT_EQ(uTimes, expectedU);
    EXPECT_EQ(store.SecondaryTu.Count(), 0);
}

TEST_F(SecondaryCharts, RadarSampleGivesRangeHeightTrajectoryAndTrack) {
    ShowCrd({{125.4f, 10000.0f, 30.0f, 90.0f}});
    ASSERT_EQ(S("R2").Count(), 1);
    EXPECT_FLOAT_EQ(S("R2").XValue(0), 125.4f);
    EXPECT_DOUBLE_EQ(S("R2").YValue(0), 10.0);
    EXPECT_DOUBLE_EQ(S("A2").YValue(0), 90.0);
    EXPECT_DOUBLE_EQ(S("E2").YValue(0), 30.0);
    ASSERT_EQ(S("Z2").Count(), 1);
    EXPECT_NEAR(S("Z2").YValue(0), 5.00442, 1e-5);

    const auto& xy = S("XYSeries2");
    ASSERT_EQ(xy.Count(), 1);
    EXPECT_NEAR(xy.XValue(0), 8.66025, 1e-5);
    EXPECT_NEAR(xy.YValue(0), 0.0, 1e-9);
    EXPECT_EQ(xy.Label(0), "125");

    const auto& track = S("p3D2");
    ASSERT_EQ(track.Count(), 1);
    EXPECT_NEAR(track.XValue(0), 8.66025, 1e-5);
    EXPECT_NEAR(track.YValue(0), 5.00442, 1e-5);
    EXPECT_NEAR(track.ZValue(0), 0.0, 1e-9);
    EXPECT_EQ(store.SecondaryCrd.Count(), 0);
}

TEST_F(SecondaryCharts, NorthAzimuthPutsTheTrackNorth) {
    ShowCrd({{0.0f, 2000.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(S("XYSeries2").XValue(0), 0.0, 1e-9);
    EXPECT_NEAR(S("XYSeries2").YValue(0), 2.0, 1e-9);
    EXPECT_EQ(S("XYSeries2").Label(0), "0");
}

// Without azimuth the direction of the sonde is unknown: the height still follows from
// range and elevation, but no trajectory or 3D point is made up.
TEST_F(SecondaryCharts, MissingAzimuthGivesNoTrajectoryPoint) {
    ShowCrd({{10.0f, 10000.0f, 30.0f, NoValue}});
    EXPECT_EQ(S("R2").Count(), 1);
    EXPECT_EQ(S("E2").Count(), 1);
    EXPECT_EQ(S("A2").Count(), 0);
    EXPECT_EQ(S("Z2").Count(), 1);
    EXPECT_EQ(S("XYSeries2").Count(), 0);
    EXPECT_EQ(S("p3D2").Count(), 0);
}

TEST_F(SecondaryCharts, MissingRangeOrElevationGivesNoHeight) {
    ShowCrd({{1.0f, NoValue, 30.0f, 45.0f}, {2.0f, 5000.0f, -99.0f, 45.0f}});
    EXPECT_EQ(S("R2").Count(), 1);
    EXPECT_EQ(S("E2").Count(), 1);
    EXPECT_EQ(S("A2").Count(), 2);
    EXPECT_EQ(S("Z2").Count(), 0);
    EXPECT_EQ(S("XYSeries2").Count(), 0);
    EXPECT_EQ(S("p3D2").Count(), 0);
}

// XYSeries2 is sorted by x: labels must stay with their points when a later sample lies
// further west.
TEST_F(SecondaryCharts, TrajectoryLabelsStayWithTheirPoints) {
    ShowCrd({{10.0f, 1000.0f, 0.0f, 90.0f}, {20.0f, 1000.0f, 0.0f, 270.0f}});
    const auto& xy = S("XYSeries2");
    ASSERT_EQ(xy.Count(), 2);
    EXPECT_LT(xy.XValue(0), 0);
    EXPECT_EQ(xy.Label(0), "20");
    EXPECT_EQ(xy.Label(1), "10");
}

TEST_F(SecondaryCharts, LevelsAreDrawnWithWindUpToTheLastWindLevel) {
    struct Case {
        int lastWindLevel;
        int windPoints;
    };
    for (const auto& c : {Case{1, 2}, Case{-1, 0}, Case{10, 3}}) {
        SCOPED_TRACE(c.lastWindLevel);
        catalogue.ClearSecondarySeries();
        for (int i = 0; i < 3; ++i) {
            LevelRecord r{};
            r.Height = 1000.0f * i;
            r.Temperature = i == 1 ? -99.0f : 10.0f - i;
            r.Humidity = 60;
            r.WindDir = 200;
            r.WindSpeed = 10;
            store.SecondaryLevels.AddRecord(r);
        }
        store.SecondaryLastWindLevel = c.lastWindLevel;
        ShowSecondaryLevels(store, catalogue);
        EXPECT_EQ(S("T2").Count(), 2);
        EXPECT_EQ(S("T2").YValue(1), 2.0);
        EXPECT_EQ(S("U2").Count(), 3);
        EXPECT_EQ(S("D2").Count(), c.windPoints);
        EXPECT_EQ(S("V2").Count(), c.windPoints);
        EXPECT_FALSE(S("T2").HasLabels()); // no level is tested
        EXPECT_EQ(store.SecondaryLevels.Count(), 0);
    }
}

TEST_F(SecondaryCharts, EmptyListsDrawNothingAndTouchNoPrimarySeries) {
    ShowSecondaryLevels(store, catalogue);
    ShowSecondaryTuCrd(store, catalogue);
    for (const auto* s : std::as_const(catalogue).AllSeries())
        EXPECT_EQ(s->Count(), 0) << s->Name();
}

} // namespace
} // namespace vkt
