#include "processing/marked_segments.h"

#include "profile_samples.h"
#include "series_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

using testing_support::CatalogueWithSeries;
using testing_support::Point;
using testing_support::PointsNear;
using testing_support::SampleAt;
using testing_support::WithHumidity;
using testing_support::WithTemperature;
using testing_support::WithWind;

class MarkedSegments : public testing::Test {
protected:
    void Add(const ProfSample& s) { samples.AddRecord(s); }
    void Run() {
        MarkedSampleChecks checks(samples, series);
        for (int i = 0; i < samples.Count(); ++i)
            checks.CheckMarkedSegments(i);
    }
    const ChartSeries& S(std::string_view name) { return series.SeriesNamed(name); }
    void ExpectEmpty(std::initializer_list<const char*> names) {
        for (const char* name : names)
            EXPECT_EQ(S(name).Count(), 0) << name;
    }

    SeriesCatalogue series = CatalogueWithSeries();
    tMyBaseArray<ProfSample> samples{16};
};

TEST_F(MarkedSegments, FirstMarkedSampleDrawsNothing) {
    Add(WithTemperature(SampleAt(0, 100), 5));
    Add(WithTemperature(SampleAt(1, 200, MarkT), 4));
    Add(WithTemperature(SampleAt(2, 300), 3));
    Run();
    ExpectEmpty({"dTH", "dUH", "dDH", "dVH", "dVxy", "dfx", "dfy"});
}

TEST_F(MarkedSegments, TemperatureDeviationsFromTheLineBetweenMarkedSamples) {
    Add(WithTemperature(SampleAt(0, 800), 12)); // before the first mark: not drawn
    Add(WithTemperature(SampleAt(1, 900), 11));
    Add(WithTemperature(SampleAt(2, 1000, MarkT), 10.0f));
    Add(WithTemperature(SampleAt(3, 1100), 9.5f));
    Add(WithTemperature(SampleAt(4, 1200), 7.5f));
    Add(WithTemperature(SampleAt(5, 1300, MarkT), 7.0f));
    Run();
    EXPECT_TRUE(PointsNear(S("dTH"), {{0, 1.0}, {0.5, 1.1}, {-0.5, 1.2}, {0, 1.3}}, 1e-6));
    ExpectEmpty({"dUH", "dDH", "dVH", "dVxy"});
}

// Each scalar check takes its own mark and value and draws on its own series.
TEST_F(MarkedSegments, EachQuantityIsCheckedOnItsOwnSeries) {
    const struct {
        std::uint16_t mark;
        const char* series;
    } cases[] = {{MarkT, "dTH"}, {MarkU, "dUH"}, {MarkD, "dDH"}, {MarkV, "dVH"}};
    for (const auto& c : cases) {
        series.ClearPrimarySeries();
        samples.Clear();
        // Every quantity rises by 10 per 100 m except in the middle sample, which lies
        // 2 above the line.
        const auto sample = [&](float t, float h, float v, std::uint16_t marks) {
            return WithWind(WithHumidity(WithTemperature(SampleAt(t, h, marks), v), v), v, v);
        };
        Add(sample(0, 1000, 10, c.mark));
        Add(sample(1, 1100, 22, 0));
        Add(sample(2, 1200, 30, c.mark));
        Run();
        EXPECT_TRUE(PointsNear(S(c.series), {{0, 1.0}, {2, 1.1}, {0, 1.2}}, 1e-5)) << c.series;
        for (const std::string_view other : {"dTH", "dUH", "dDH", "dVH"})
            EXPECT_EQ(S(other).Count(), other == c.series ? 3 : 0) << c.series << " / " << other;
    }
}

TEST_F(MarkedSegments, ConsecutiveMarkedSamplesGiveOnlyTheZeroPoints) {
    Add(WithTemperature(SampleAt(0, 1000, MarkT), 10));
    Add(WithTemperature(SampleAt(1, 1100, MarkT), 2));
    Add(WithTemperature(SampleAt(2, 1200, MarkT), 9));
    Run();
    // Where two segments meet, the marked sample ends one and starts the next.
    EXPECT_TRUE(PointsNear(S("dTH"), {{0, 1.0}, {0, 1.1}, {0, 1.1}, {0, 1.2}}, 1e-9));
}

TEST_F(MarkedSegments, AbsentValueInBetweenGetsNoPointButTheSegmentIsClosed) {
    Add(WithTemperature(SampleAt(0, 1000, MarkT), 10));
    Add(WithTemperature(SampleAt(1, 1100), NoProfValue));
    Add(WithTemperature(SampleAt(2, 1150), -99)); // not above -99: absent
    Add(WithTemperature(SampleAt(3, 1200), 9.0f));
    Add(WithTemperature(SampleAt(4, 1300, MarkT), 7));
    Run();
    EXPECT_TRUE(PointsNear(S("dTH"), {{0, 1.0}, {1.0, 1.2}, {0, 1.3}}, 1e-6));
}

// The segment's two marked samples lie at the same height: there is no height to
// interpolate in, so the segment keeps its zero points and gets no deviation points.
TEST_F(MarkedSegments, SegmentOfZeroDepthGetsNoDeviationPoints) {
    Add(WithWind(WithTemperature(SampleAt(0, 1000, MarkT | MarkD), 10), 90, 5));
    Add(WithWind(WithTemperature(SampleAt(1, 1000), 9), 100, 6));
    Add(WithWind(WithTemperature(SampleAt(2, 1000, MarkT | MarkD), 8), 110, 7));
    Run();
    EXPECT_TRUE(PointsNear(S("dTH"), {{0, 1.0}, {0, 1.0}}, 1e-9));
    EXPECT_TRUE(PointsNear(S("dDH"), {{0, 1.0}, {0, 1.0}}, 1e-9));
    EXPECT_TRUE(PointsNear(S("dVxy"), {{0, 1.0}, {0, 1.0}}, 1e-9));
}

TEST_F(MarkedSegments, DirectionIsInterpolatedAcrossNorthAndTheDeviationWrapped) {
    const struct {
        float lower, upper, between, deviation;
    } cases[] = {
        {350, 10, 5, 5},      // expected 360
        {350, 10, 355, -5},   // 355 - 360
        {10, 350, 340, -20},  // expected 0: 340 - 0 wraps to -20
        {90, 270, 175, -5},   // exactly half a turn apart: linear, expected 180
        {200, 220, 30, -180}, // expected 210: 30 - 210 = -180 stays
    };
    for (const auto& c : cases) {
        series.ClearPrimarySeries();
        samples.Clear();
        Add(WithWind(SampleAt(0, 1000, MarkD), c.lower, 10));
        Add(WithWind(SampleAt(1, 1500), c.between, 10));
        Add(WithWind(SampleAt(2, 2000, MarkD), c.upper, 10));
        Run();
        EXPECT_TRUE(PointsNear(S("dDH"), {{0, 1.0}, {c.deviation, 1.5}, {0, 2.0}}, 1e-4))
            << c.lower << " " << c.between << " " << c.upper;
    }
}

TEST_F(MarkedSegments, WindVectorDeviationIsMeasuredMinusInterpolatedWind) {
    Add(WithWind(SampleAt(0, 1000, MarkD | MarkV), 270, 10));
    Add(WithWind(SampleAt(1, 1500), 0, 15));
    Add(WithWind(SampleAt(2, 2000, MarkD | MarkV), 270, 20));
    Run();
    EXPECT_TRUE(PointsNear(S("dVxy"), {{0, 1.0}, {21.2132, 1.5}, {0, 2.0}}, 1e-3));
    EXPECT_TRUE(PointsNear(S("dfx"), {{0, 1.0}, {-15, 1.5}, {0, 2.0}}, 1e-3));
    EXPECT_TRUE(PointsNear(S("dfy"), {{0, 1.0}, {-15, 1.5}, {0, 2.0}}, 1e-3));
}

TEST_F(MarkedSegments, WindVectorDeviationOfAtMostATenthIsZero) {
    Add(WithWind(SampleAt(0, 1000, MarkV), 270, 10));
    Add(WithWind(SampleAt(1, 1500), 270, 15.05f));
    Add(WithWind(SampleAt(2, 2000, MarkV), 270, 20));
    Run();
    for (const char* name : {"dVxy", "dfx", "dfy"})
        EXPECT_TRUE(PointsNear(S(name), {{0, 1.0}, {0, 1.5}, {0, 2.0}}, 1e-9)) << name;
    EXPECT_TRUE(PointsNear(S("dVH"), {{0, 1.0}, {0.05, 1.5}, {0, 2.0}}, 1e-5));
}

TEST_F(MarkedSegments, WindVectorNeedsBothWindValuesInBetween) {
    Add(WithWind(SampleAt(0, 1000, MarkD), 270, 10));
    Add(WithWind(SampleAt(1, 1200), NoProfValue, 10));
    Add(WithWind(SampleAt(2, 1400), 270, NoProfValue));
    Add(WithWind(SampleAt(3, 2000, MarkD), 270, 20));
    Run();
    EXPECT_TRUE(PointsNear(S("dVxy"), {{0, 1.0}, {0, 2.0}}, 1e-9));
    EXPECT_TRUE(PointsNear(S("dDH"), {{0, 1.0}, {0, 1.4}, {0, 2.0}}, 1e-5));
}

// Which checks a mark closes: direction marks close the direction and the vector check,
// speed marks the speed and the vector check.
TEST_F(MarkedSegments, WindMarksCloseTheirChecksAndTheVectorCheck) {
    const struct {
        std::uint16_t firstMark, secondMark;
        int directionPoints, speedPoints, vectorPoints;
    } cases[] = {
        {MarkD | MarkV, MarkD | MarkV, 3, 3, 3},
        {MarkV, MarkV, 0, 3, 3},
        {MarkD, MarkD, 3, 0, 3},
        {MarkD, MarkV, 0, 0, 3}, // the vector check takes either mark
    };
    for (const auto& c : cases) {
        series.ClearPrimarySeries();
        samples.Clear();
        Add(WithWind(SampleAt(0, 1000, c.firstMark), 180, 5));
        Add(WithWind(SampleAt(1, 1500), 190, 6));
        Add(WithWind(SampleAt(2, 2000, c.secondMark), 200, 7));
        Run();
        EXPECT_EQ(S("dDH").Count(), c.directionPoints) << c.firstMark << "/" << c.secondMark;
        EXPECT_EQ(S("dVH").Count(), c.speedPoints) << c.firstMark << "/" << c.secondMark;
        for (const char* name : {"dVxy", "dfx", "dfy"})
            EXPECT_EQ(S(name).Count(), c.vectorPoints) << name;
    }
}

TEST_F(MarkedSegments, RawProfileWithEverySampleMarkedGivesZeroPointsOnly) {
    for (int i = 0; i < 5; ++i)
        Add(WithTemperature(WithWind(SampleAt(i, 1000 + 10.0f * i, RawMarks), 200 + i, 5 + i), 10));
    Run();
    for (const char* name : {"dDH", "dVH", "dVxy", "dfx", "dfy"}) {
        EXPECT_EQ(S(name).Count(), 2 * 4) << name;
        for (int i = 0; i < S(name).Count(); ++i)
            EXPECT_EQ(S(name).XValue(i), 0) << name << " " << i;
    }
    ExpectEmpty({"dTH", "dUH"});
}

} // namespace
} // namespace vkt
