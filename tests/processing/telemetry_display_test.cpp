#include "processing/telemetry_display.h"

#include "series_points.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

using testing_support::CatalogueWithSeries;
using testing_support::Point;
using testing_support::PointsNear;

TEST(ShowPrimaryTelemetry, DrawsOnlyValuesStrictlyBetweenBounds) {
    const struct {
        float value;
        bool drawn;
    } cases[] = {{900, false},     {899.9f, true}, {-99, false}, {-98.9f, true},
                 {NoValue, false}, {0, true},      {1e6f, false}};
    for (const auto& c : cases) {
        auto series = CatalogueWithSeries();
        tMyBaseArray<TuSample> tu(4);
        tu.AddRecord({5, c.value, NoValue});
        tu.AddRecord({6, NoValue, c.value});
        ShowPrimaryTelemetry(tu, series);
        const std::vector<Point> t =
            c.drawn ? std::vector<Point>{{5, c.value}} : std::vector<Point>{};
        const std::vector<Point> u =
            c.drawn ? std::vector<Point>{{6, c.value}} : std::vector<Point>{};
        EXPECT_TRUE(PointsNear(series.Series("tlmT1"), t)) << c.value;
        EXPECT_TRUE(PointsNear(series.Series("tlmU1"), u)) << c.value;
    }
}

TEST(ShowPrimaryTelemetry, SampleWithBothValuesAbsentAddsNothing) {
    auto series = CatalogueWithSeries();
    tMyBaseArray<TuSample> tu(4);
    tu.AddRecord({1, NoValue, NoValue});
    tu.AddRecord({2, 12.5f, 80});
    ShowPrimaryTelemetry(tu, series);
    EXPECT_TRUE(PointsNear(series.Series("tlmT1"), {{2, 12.5}}));
    EXPECT_TRUE(PointsNear(series.Series("tlmU1"), {{2, 80}}));
}

// The periods of one field at times 1, 2, 3 ... and the step line they give.
struct StepCase {
    const char* name;
    std::vector<float> values;
    std::vector<Point> steps;
};

class PeriodSteps : public testing::TestWithParam<StepCase> {};

TEST_P(PeriodSteps, GetAPointOnlyWhereTheValueChanges) {
    const auto& c = GetParam();
    auto series = CatalogueWithSeries();
    tMyBaseArray<PeriodSample> periods(16);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        PeriodSample s;
        s.Time = static_cast<double>(i + 1);
        s.PeriodRef = c.values[i];
        periods.AddRecord(s);
    }
    ShowTelemetryPeriods(periods, series);
    EXPECT_TRUE(PointsNear(series.Series("Tr"), c.steps));
}

INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodSteps,
    testing::Values(
        StepCase{"ZerosBreakTheLineOnce",
                 {0, 0, 5, 5, 6, 0, 0, 6},
                 {{3, 5}, {5, 6}, {6, 0, true}, {8, 6}}},
        StepCase{"NegativeBeforeFirstPositiveDropped", {-1, 4, -1, -1}, {{2, 4}, {3, -1}}},
        StepCase{"RepeatedValueGivesOnePoint", {7, 7, 7, 7, 7}, {{1, 7}}},
        StepCase{"OnlyZerosGiveNothing", {0, 0, 0}, {}},
        StepCase{"SameValueAfterBreakDrawnAgain", {3, 0, 3}, {{1, 3}, {2, 0, true}, {3, 3}}}),
    [](const auto& info) { return info.param.name; });

TEST(ShowTelemetryPeriods, EachPeriodGoesToItsOwnSeries) {
    auto series = CatalogueWithSeries();
    tMyBaseArray<PeriodSample> periods(4);
    PeriodSample s;
    s.Time = 0.25; // a TD time of day: the day fraction is the x value as it is
    s.PeriodRef = 1000;
    s.PeriodT1 = 2000;
    s.PeriodT2 = 3000;
    s.PeriodU = 4000;
    periods.AddRecord(s);
    ShowTelemetryPeriods(periods, series);
    EXPECT_TRUE(PointsNear(series.Series("Tr"), {{0.25, 1000}}));
    EXPECT_TRUE(PointsNear(series.Series("Tt1"), {{0.25, 2000}}));
    EXPECT_TRUE(PointsNear(series.Series("Tt2"), {{0.25, 3000}}));
    EXPECT_TRUE(PointsNear(series.Series("Tu"), {{0.25, 4000}}));
}

} // namespace
} // namespace vkt
