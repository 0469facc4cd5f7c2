#include "processing/radar_track.h"

#include "series_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vkt {
namespace {

using testing_support::CatalogueWithSeries;
using testing_support::Point;
using testing_support::PointsNear;

class RadarTrack : public testing::Test {
protected:
    void Add(float t, float range, float elevation, float azimuth) {
        crd.AddRecord({t, range, elevation, azimuth});
    }
    // A sonde straight above the radar (elevation 90) at height(t) for t = from..to.
    void AddOverhead(int from, int to, const std::function<float(int)>& height) {
        for (int t = from; t <= to; ++t)
            Add(static_cast<float>(t), height(t), 90, 0);
    }
    void Run(int delay = 180) { ProcessRadarTrack(crd, series, delay); }
    const ChartSeries& S(std::string_view name) { return series.SeriesNamed(name); }

    SeriesCatalogue series = CatalogueWithSeries();
    tMyBaseArray<CrdSample> crd{16};
};

TEST_F(RadarTrack, CompleteSampleGivesPositionHeightAnd3DPoint) {
    Add(12.6f, 10000, 30, 90);
    Run();
    EXPECT_TRUE(PointsNear(S("SRSeries"), {{12.6f, 10}}));
    EXPECT_TRUE(PointsNear(S("AzSeries"), {{12.6f, 90}}));
    EXPECT_TRUE(PointsNear(S("ElSeries"), {{12.6f, 30}}));
    EXPECT_TRUE(PointsNear(S("XY"), {{8.66025, 0}}, 1e-5));
    EXPECT_EQ(S("XY").Label(0), "13");
    EXPECT_TRUE(PointsNear(S("ZSeries"), {{12.6f, 5.00442}}, 1e-5));
    ASSERT_EQ(S("p3D").Count(), 1);
    EXPECT_NEAR(S("p3D").XValue(0), 8.66025, 1e-5);
    EXPECT_NEAR(S("p3D").YValue(0), 5.00442, 1e-5);
    EXPECT_NEAR(S("p3D").ZValue(0), 0, 1e-9);
}

TEST_F(RadarTrack, NorthAndEastFollowTheAzimuth) {
    Add(1, 1000, 0, 0);   // due north
    Add(2, 1000, 0, 270); // due west
    Run();
    EXPECT_TRUE(PointsNear(S("XY"), {{0, 1}, {-1, 0}}, 1e-9));
}

TEST_F(RadarTrack, OverheadSampleIsAtTheOriginWithHeightEqualToRange) {
    Add(1, 3000, 90, 45);
    Run();
    EXPECT_TRUE(PointsNear(S("XY"), {{0, 0}}, 1e-9));
    EXPECT_TRUE(PointsNear(S("ZSeries"), {{1, 3}}, 1e-9));
}

TEST_F(RadarTrack, MissingValueSkipsEverythingDerived) {
    const struct {
        float range, elevation, azimuth;
        int ranges, azimuths, elevations;
    } cases[] = {
        {5000, NoValue, 10, 1, 1, 0}, {NoValue, 10, 10, 0, 1, 1}, {5000, 10, NoValue, 1, 0, 1}};
    for (const auto& c : cases) {
        series.ClearPrimarySeries();
        crd.Clear();
        Add(1, c.range, c.elevation, c.azimuth);
        Run();
        EXPECT_EQ(S("SRSeries").Count(), c.ranges);
        EXPECT_EQ(S("AzSeries").Count(), c.azimuths);
        EXPECT_EQ(S("ElSeries").Count(), c.elevations);
        for (const char* derived : {"XY", "ZSeries", "VAscSeries", "p3D"})
            EXPECT_EQ(S(derived).Count(), 0) << derived;
    }
}

TEST_F(RadarTrack, MinusNinetyNineIsNotDrawnButCountsAsComplete) {
    Add(1, 5000, -99, 10);
    Run();
    EXPECT_EQ(S("ElSeries").Count(), 0);
    EXPECT_EQ(S("XY").Count(), 1);
}

TEST_F(RadarTrack, HeightsAtOrBeyondTheLimitsAreRejectedButKeepTheirTrackPoint) {
    const struct {
        float range, elevation;
        bool accepted;
    } cases[] = {{45000, 90, false}, {44999.9f, 90, true}, {500, -90, false}, {499.9f, -90, true}};
    for (const auto& c : cases) {
        series.ClearPrimarySeries();
        crd.Clear();
        Add(1, c.range, c.elevation, 0);
        Run();
        EXPECT_EQ(S("XY").Count(), 1) << c.range;
        EXPECT_EQ(S("ZSeries").Count(), c.accepted ? 1 : 0) << c.range;
        EXPECT_EQ(S("p3D").Count(), c.accepted ? 1 : 0) << c.range;
    }
}

// The ascent rate of a steady rise of 5 m/s, sampled every second from the launch.
struct SteadyRiseCase {
    int delay;
    int firstTime; // sample at which the first rate comes
};

class SteadyRise : public RadarTrack, public testing::WithParamInterface<SteadyRiseCase> {};

TEST_P(SteadyRise, FirstRateJustInsideTheWindowThenOnePerSample) {
    const auto c = GetParam();
    AddOverhead(0, 1000, [](int t) { return 5.0f * t; });
    Run(c.delay);
    const ChartSeries& rate = S("VAscSeries");
    ASSERT_EQ(rate.Count(), 1000 - c.firstTime + 1);
    const double half = c.firstTime / 2.0;
    for (int i = 0; i < rate.Count(); ++i) {
        EXPECT_NEAR(rate.XValue(i), c.firstTime + i - half, 1e-9) << i;
        EXPECT_NEAR(rate.YValue(i), 5.0, 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, SteadyRise,
                         testing::Values(SteadyRiseCase{180, 174}, SteadyRiseCase{20, 14},
                                         SteadyRiseCase{599, 593}));

// One wild height at t = 174 (W = 180) on a steady rise from 5000 m gives a rate that is
// not drawn when it reaches the limit; the base moves on all the same, so the next rate
// is measured from the point at t = 1.
TEST_F(RadarTrack, RateAtOrAboveTheLimitIsDroppedAndTheBaseMovesOn) {
    const auto rise = [](int t) { return 5000 + 5.0f * t; };
    const struct {
        float wildRate;
        bool drawn;
    } cases[] = {{25, false}, {-25, false}, {-20, false}, {20, false}, {19.9f, true}};
    for (const auto& c : cases) {
        series.ClearPrimarySeries();
        crd.Clear();
        AddOverhead(0, 173, rise);
        Add(174, 5000 + c.wildRate * 174, 90, 0);
        AddOverhead(175, 175, rise);
        Run();
        std::vector<Point> expected;
        if (c.drawn)
            expected.push_back({87, c.wildRate});
        expected.push_back({88, 5});
        EXPECT_TRUE(PointsNear(S("VAscSeries"), expected, 1e-3)) << c.wildRate;
    }
}

TEST_F(RadarTrack, AfterALongGapTheBaseStopsAtTheNewestPoint) {
    const auto rise = [](int t) { return 5.0f * t; };
    AddOverhead(0, 100, rise);
    AddOverhead(400, 600, rise);
    Run();
    const ChartSeries& rate = S("VAscSeries");
    ASSERT_GT(rate.Count(), 0);
    EXPECT_NEAR(rate.XValue(0), (574 + 400) / 2.0, 1e-9);
    EXPECT_EQ(rate.Count(), 600 - 574 + 1);
}

// A short gap: the base catches up to 189 s behind, inside the catch-up distance but
// outside the window, so no rate comes until the base has passed the gap.
TEST_F(RadarTrack, AfterAShortGapRatesResumeOnceTheBaseHasPassedIt) {
    const auto rise = [](int t) { return 5.0f * t; };
    AddOverhead(0, 300, rise);
    AddOverhead(331, 700, rise);
    Run();
    const ChartSeries& rate = S("VAscSeries");
    int lastBeforeGap = -1;
    for (int i = 0; i < rate.Count(); ++i)
        if (rate.XValue(i) < 300)
            lastBeforeGap = i;
    ASSERT_GE(lastBeforeGap, 0);
    EXPECT_NEAR(rate.XValue(lastBeforeGap), 300 - 87, 1e-9);
    ASSERT_LT(lastBeforeGap + 1, rate.Count());
    EXPECT_NEAR(rate.XValue(lastBeforeGap + 1), (331 + 174 + 331) / 2.0, 1e-9);
    EXPECT_EQ(rate.Count(), (300 - 174 + 1) + (700 - 505 + 1));
}

// The first height lies inside the window of the launch: the base, still standing at
// point 0 with the launch time, is that sample itself (a rate of 0); it then moves to
// that sample rather than past the newest point, and rates resume W - 6 s later.
TEST_F(RadarTrack, TrackStartingLateDoesNotMoveTheBasePastTheNewestPoint) {
    AddOverhead(175, 400, [](int t) { return 5.0f * t; });
    ASSERT_NO_THROW(Run());
    const ChartSeries& rate = S("VAscSeries");
    ASSERT_EQ(rate.Count(), 1 + (400 - 349 + 1));
    EXPECT_NEAR(rate.XValue(0), 87.5, 1e-9);
    EXPECT_NEAR(rate.YValue(0), 0, 1e-9);
    EXPECT_NEAR(rate.XValue(1), (349 + 175) / 2.0, 1e-9);
    EXPECT_NEAR(rate.YValue(1), 5, 1e-6);
}

} // namespace
} // namespace vkt
