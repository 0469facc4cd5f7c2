#include "charts/temperature_tolerance.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vkt {
namespace {

using Points = std::vector<std::pair<double, double>>;

Points PointsOf(const ChartSeries& series) {
    Points points;
    for (int i = 0; i < series.Count(); ++i)
        points.emplace_back(series.XValue(i), series.YValue(i));
    return points;
}

constexpr AxisRange kShown{-70, 30};

// A raw temperature profile (°C over km) with a point at 2.9 km and one at 3.0 km.
class ToleranceClick : public testing::Test {
protected:
    ToleranceClick() {
        ChartSeries& raw = catalogue.Series("rawTH");
        raw.AddXY(15.0, 0.2);
        raw.AddXY(-4.5, 2.9);
        raw.AddXY(-5.0, 3.0);
        raw.AddXY(-56.0, 11.0);
    }

    bool RightClick(int index, ClickModifiers modifiers, std::string_view series = "rawTH") {
        return dTHClick(catalogue, {series, index, MouseButton::Right, modifiers}, kShown);
    }

    const ChartSeries& Series(const char* name) const { return catalogue.SeriesNamed(name); }
    const AxisDefinition& TemperatureAxis() const {
        return catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom);
    }

    SeriesCatalogue catalogue;
};

constexpr ClickModifiers kCtrl{false, false, true};
constexpr ClickModifiers kAlt{false, true, false};
constexpr ClickModifiers kShiftAlt{true, true, false};
constexpr ClickModifiers kCtrlAlt{false, true, true};

TEST_F(ToleranceClick, CtrlDrawsBarsOfOneAndTwoDegreesAndFixesTheTemperatureAxis) {
    EXPECT_TRUE(RightClick(3, kCtrl));
    ASSERT_EQ(Series("rawTHsig1").Count(), 1);
    ASSERT_EQ(Series("rawTHsig2").Count(), 1);
    EXPECT_EQ(PointsOf(Series("rawTHsig1")), (Points{{-56.0, 11.0}}));
    EXPECT_DOUBLE_EQ(Series("rawTHsig1").ErrorValue(0), 1.0);
    EXPECT_DOUBLE_EQ(Series("rawTHsig2").ErrorValue(0), 2.0);
    EXPECT_EQ(TemperatureAxis().fixedMinimum, -70.0);
    EXPECT_EQ(TemperatureAxis().fixedMaximum, 30.0);
    EXPECT_TRUE(catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Left).Automatic());
}

TEST_F(ToleranceClick, SecondCtrlClickLeavesOnlyItsBarsAndKeepsTheFirstFixedRange) {
    RightClick(3, kCtrl);
    dTHClick(catalogue, {"rawTH", 0, MouseButton::Right, kCtrl}, AxisRange{-10, 10});
    EXPECT_EQ(PointsOf(Series("rawTHsig1")), (Points{{15.0, 0.2}}));
    EXPECT_EQ(PointsOf(Series("rawTHsig2")), (Points{{15.0, 0.2}}));
    EXPECT_EQ(TemperatureAxis().fixedMinimum, -70.0);
}

TEST_F(ToleranceClick, CtrlWinsOverAltAndDrawsNoTropopauseMark) {
    RightClick(3, kCtrlAlt);
    EXPECT_EQ(Series("rawTHsig1").Count(), 1);
    EXPECT_EQ(Series("rawTHtrop").Count(), 0);
}

struct TropopauseCase {
    const char* name;
    int index;
    ClickModifiers modifiers;
    Points mark;
    Colour colour;
};

class TropopauseMark : public ToleranceClick, public testing::WithParamInterface<TropopauseCase> {};

TEST_P(TropopauseMark, RisesToTheLeftFromTheClickedPoint) {
    const TropopauseCase& c = GetParam();
    EXPECT_TRUE(RightClick(c.index, c.modifiers));
    EXPECT_EQ(PointsOf(Series("rawTHtrop")), c.mark);
    EXPECT_EQ(Series("rawTHtrop").SeriesColour(), c.colour);
    EXPECT_EQ(Series("rawTHsig1").Count(), 0);
    EXPECT_TRUE(TemperatureAxis().Automatic());
}

INSTANTIATE_TEST_SUITE_P(
    AltClicks, TropopauseMark,
    testing::Values(
        TropopauseCase{"AltAtThreeKm", 2, kAlt, {{-9.0, 5.0}, {-5.0, 3.0}}, colours::Maroon},
        TropopauseCase{
            "ShiftAltHigh", 3, kShiftAlt, {{-59.0, 12.0}, {-56.0, 11.0}}, colours::Purple}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToleranceClick, AltBelowThreeKmKeepsTheEarlierMark) {
    RightClick(3, kAlt);
    const Points before = PointsOf(Series("rawTHtrop"));
    EXPECT_TRUE(RightClick(1, kShiftAlt)); // 2.9 km
    EXPECT_EQ(PointsOf(Series("rawTHtrop")), before);
    EXPECT_EQ(Series("rawTHtrop").SeriesColour(), colours::Maroon);
}

TEST_F(ToleranceClick, AltWidensAFixedAxisToTakeTheWholeMarkAndLeavesAnAutomaticOneAlone) {
    AxisDefinition& height = catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Left);
    height.SetFixedRange(0, 12);
    RightClick(2, kCtrl); // fixes the temperature axis to the shown -70 .. 30
    RightClick(3, kAlt);  // the mark from (-56, 11) to (-60, 13)
    EXPECT_EQ(TemperatureAxis().fixedMinimum, -70) << "the mark lies inside already";
    EXPECT_EQ(height.fixedMaximum, 13);
    EXPECT_EQ(height.fixedMinimum, 0);

    catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom).SetFixedRange(-57, 30);
    RightClick(3, kShiftAlt); // to (-59, 12)
    EXPECT_EQ(TemperatureAxis().fixedMinimum, -59);
    EXPECT_EQ(TemperatureAxis().fixedMaximum, 30);

    catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom).SetAutomatic();
    RightClick(3, kAlt);
    EXPECT_TRUE(TemperatureAxis().Automatic());
}

struct IgnoredCase {
    const char* name;
    std::string_view series;
    int index;
    MouseButton button;
    ClickModifiers modifiers;
    bool taken;
};

class ClickWithoutDrawing : public ToleranceClick,
                            public testing::WithParamInterface<IgnoredCase> {};

TEST_P(ClickWithoutDrawing, ChangesNoSeries) {
    const IgnoredCase& c = GetParam();
    EXPECT_EQ(dTHClick(catalogue, {c.series, c.index, c.button, c.modifiers}, kShown), c.taken);
    for (const char* name : {"rawTHsig1", "rawTHsig2", "rawTHtrop"})
        EXPECT_EQ(Series(name).Count(), 0) << name;
    EXPECT_TRUE(TemperatureAxis().Automatic());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickWithoutDrawing,
    testing::Values(IgnoredCase{"LeftButton", "rawTH", 3, MouseButton::Left, kCtrl, false},
                    IgnoredCase{"MiddleButton", "rawTH", 3, MouseButton::Middle, kAlt, false},
                    IgnoredCase{"IndexPastTheEnd", "rawTH", 4, MouseButton::Right, kCtrl, false},
                    IgnoredCase{"NegativeIndex", "rawTH", -1, MouseButton::Right, kCtrl, false},
                    IgnoredCase{"OtherSeries", "rawUH", 0, MouseButton::Right, kCtrl, false},
                    IgnoredCase{"NoModifier", "rawTH", 3, MouseButton::Right, {}, true},
                    IgnoredCase{
                        "ShiftOnly", "rawTH", 3, MouseButton::Right, {true, false, false}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToleranceClick, ClickOnADeviationUsesTheRawPointNearestInHeight) {
    ChartSeries& deviation = catalogue.Series("dTH");
    deviation.AddXY(0.0, 3.04); // nearest to the rawTH point at 3.0 km (index 2)
    deviation.AddNull(0.0);
    deviation.AddXY(0.3, 10.0);
    EXPECT_EQ(DesignatedRawTemperature(catalogue, "dTH", 0), 2);
    EXPECT_EQ(DesignatedRawTemperature(catalogue, "dTH", 1), -1);
    EXPECT_EQ(DesignatedRawTemperature(catalogue, "dTH", 2), 3);
    EXPECT_EQ(DesignatedRawTemperature(catalogue, "dTH", 3), -1);

    EXPECT_TRUE(RightClick(0, kCtrl, "dTH"));
    EXPECT_EQ(PointsOf(Series("rawTHsig1")), (Points{{-5.0, 3.0}}));
}

TEST(ToleranceClickWithoutProfile, ADeviationClickWithEmptyRawSeriesDoesNothing) {
    SeriesCatalogue catalogue;
    catalogue.Series("dTH").AddXY(0.5, 4.0);
    EXPECT_FALSE(dTHClick(catalogue, {"dTH", 0, MouseButton::Right, kCtrl}, kShown));
    EXPECT_EQ(catalogue.Series("rawTHsig1").Count(), 0);
}

} // namespace
} // namespace vkt
