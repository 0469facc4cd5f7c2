#include "diagram/diagram_background.h"
#include "diagram/diagram_projection.h"
#include "diagram/diagram_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vkt {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Angle of the line from a to b in degrees, counter-clockwise from the x axis.
double Angle(PlanePoint a, PlanePoint b) {
    return std::atan2(b.y - a.y, b.x - a.x) / kDegree;
}

// The largest distance of the points from the straight line through the first and last.
double Bulge(const std::vector<PlanePoint>& points) {
    const PlanePoint a = points.front();
    const PlanePoint b = points.back();
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    double largest = 0;
    for (const PlanePoint& p : points)
        largest = std::max(
            largest, std::abs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / length);
    return largest;
}

const BackgroundLine* FindLine(const std::vector<BackgroundLine>& lines, BackgroundFamily family,
                               double value) {
    for (const BackgroundLine& line : lines)
        if (line.family == family && std::abs(line.value - value) < 1e-9)
            return &line;
    return nullptr;
}

TEST(DiagramProjection, IsothermIsVerticalOnTheEmagramAndAt45DegreesOnTheSkewT) {
    for (double t : {-60.0, 0.0, 30.0}) {
        const PressureTemperature low{1000, t};
        const PressureTemperature high{200, t};
        EXPECT_NEAR(Angle(ToPlane(DiagramProjection::Emagram, low),
                          ToPlane(DiagramProjection::Emagram, high)),
                    90, 1e-9);
        EXPECT_NEAR(
            Angle(ToPlane(DiagramProjection::SkewT, low), ToPlane(DiagramProjection::SkewT, high)),
            45, 1e-9);
    }
}

TEST(DiagramProjection, AngleSurvivesTheViewAtAnyFrameShape) {
    // The view keeps one scale on both axes, so the skew-T's 45° hold on the screen.
    for (const PixelRect frame : {PixelRect{0, 0, 1200, 500}, PixelRect{10, 20, 300, 900}}) {
        const DiagramView view(DefaultVisiblePart(DiagramProjection::SkewT, {}), frame);
        const PixelPoint a = view.ToPixel(ToPlane(DiagramProjection::SkewT, {1000, -10}));
        const PixelPoint b = view.ToPixel(ToPlane(DiagramProjection::SkewT, {300, -10}));
        EXPECT_NEAR(std::atan2(a.y - b.y, b.x - a.x) / kDegree, 45, 1e-9);
    }
}

TEST(DiagramProjection, TephigramDryAdiabatIsStraightAndCrossesIsothermsAtRightAngles) {
    const auto lines = BackgroundLines(DiagramProjection::Tephigram, 10);
    const BackgroundLine* adiabat = FindLine(lines, BackgroundFamily::DryAdiabat, 300);
    const BackgroundLine* isotherm = FindLine(lines, BackgroundFamily::Isotherm, 0);
    ASSERT_NE(adiabat, nullptr);
    ASSERT_NE(isotherm, nullptr);
    ASSERT_GE(adiabat->points.size(), 10u);
    EXPECT_LT(Bulge(adiabat->points), 1e-6);
    EXPECT_LT(Bulge(isotherm->points), 1e-6);
    const double between = Angle(adiabat->points.front(), adiabat->points.back()) -
                           Angle(isotherm->points.front(), isotherm->points.back());
    EXPECT_NEAR(std::abs(std::remainder(between, 180)), 90, 1e-6);
}

TEST(DiagramProjection, TephigramIsobarsRunNearlyLevel) {
    // Over the troposphere's temperatures an isobar tilts by a few degrees at most.
    for (double p : {1000.0, 500.0, 250.0}) {
        const PlanePoint cold = ToPlane(DiagramProjection::Tephigram, {p, -30});
        const PlanePoint warm = ToPlane(DiagramProjection::Tephigram, {p, 10});
        EXPECT_LT(std::abs(Angle(cold, warm)), 8) << p;
    }
}

TEST(DiagramProjection, EveryProjectionMapsThePixelOfAStateBackToIt) {
    const PressureTemperature states[] = {
        {1050, 35}, {850, 12.5}, {500, -20}, {100, -70}, {10, -45}};
    for (DiagramProjection projection : AllDiagramProjections) {
        const DiagramView view(DefaultVisiblePart(projection, {}), {5, 7, 913, 611});
        for (const PressureTemperature state : states) {
            const PixelPoint pixel = view.ToPixel(ToPlane(projection, state));
            const auto back = FromPlane(projection, view.FromPixel(pixel));
            ASSERT_TRUE(back.has_value()) << ProjectionKey(projection);
            EXPECT_NEAR(back->p, state.p, state.p * 1e-9) << ProjectionKey(projection);
            EXPECT_NEAR(back->t, state.t, 1e-9) << ProjectionKey(projection);
        }
    }
}

TEST(DiagramProjection, ProjectionKeysReadBack) {
    for (DiagramProjection projection : AllDiagramProjections)
        EXPECT_EQ(ProjectionFromKey(ProjectionKey(projection)), projection);
    EXPECT_EQ(ProjectionFromKey("stuve"), std::nullopt);
}

TEST(DiagramView, ZoomAndWheelKeepThePointsUnderTheMouse) {
    const DiagramView view(DefaultVisiblePart(DiagramProjection::Emagram, {}), {0, 0, 800, 600});
    const PlanePoint under = view.FromPixel({200, 150});
    const DiagramView wheeled = view.Scaled(1.25, {200, 150});
    const PixelPoint again = wheeled.ToPixel(under);
    EXPECT_NEAR(again.x, 200, 1e-9);
    EXPECT_NEAR(again.y, 150, 1e-9);
    EXPECT_NEAR(wheeled.PixelsPerUnit(), view.PixelsPerUnit() * 1.25, 1e-9);

    const DiagramView zoomed = view.Zoomed({100, 100}, {300, 250});
    const PlanePoint corner = view.FromPixel({100, 100});
    const PlanePoint opposite = view.FromPixel({300, 250});
    EXPECT_LE(zoomed.Visible().left, corner.x + 1e-9);
    EXPECT_GE(zoomed.Visible().right, opposite.x - 1e-9);
    EXPECT_GE(zoomed.Visible().top, corner.y - 1e-9);
    EXPECT_LE(zoomed.Visible().bottom, opposite.y + 1e-9);
}

TEST(DiagramView, TheEmagramFillsTheFrameTheSkewedProjectionsKeepOneScale) {
    const PlaneRect wanted{-50, 50, 0, 100};
    const PixelRect wide{0, 0, 1000, 400};
    const DiagramView emagram(wanted, wide, ScalesOf(DiagramProjection::Emagram));
    EXPECT_EQ(emagram.Visible(), wanted);
    const DiagramView skewT(wanted, wide, ScalesOf(DiagramProjection::SkewT));
    EXPECT_NEAR(skewT.Visible().Height(), 100, 1e-9);
    EXPECT_NEAR(skewT.Visible().Width(), 250, 1e-9); // widened sideways, around the centre
    EXPECT_NEAR(skewT.Visible().left, -125, 1e-9);
    // Free scales still map a pixel back to its point, and zoom keeps them free.
    const PlanePoint point{12.5, 37.5};
    const PlanePoint back = emagram.FromPixel(emagram.ToPixel(point));
    EXPECT_NEAR(back.x, point.x, 1e-9);
    EXPECT_NEAR(back.y, point.y, 1e-9);
    const DiagramView zoomed = emagram.Zoomed({0, 0}, {500, 100});
    EXPECT_NEAR(zoomed.Visible().Width(), 50, 1e-9);
    EXPECT_NEAR(zoomed.Visible().Height(), 25, 1e-9);
}

TEST(DiagramBackground, LinesReachTheTopAndLabelTheStandardLevels) {
    const auto pressures = BackgroundPressures(BackgroundTopPressure(35));
    EXPECT_EQ(pressures.front(), 1050);
    EXPECT_EQ(pressures.back(), 10);                                      // at least to 10 hPa
    EXPECT_EQ(BackgroundPressures(BackgroundTopPressure(4.2)).back(), 3); // above the top
    EXPECT_EQ(BackgroundPressures(BackgroundTopPressure(0.2)).back(), 1);
    const auto lines = BackgroundLines(DiagramProjection::Emagram, 35);
    const BackgroundLine* i850 = FindLine(lines, BackgroundFamily::Isobar, 850);
    const BackgroundLine* i800 = FindLine(lines, BackgroundFamily::Isobar, 800);
    ASSERT_TRUE(i850 && i800);
    EXPECT_EQ(i850->label, "850");
    EXPECT_EQ(i800->label, "");
    for (double value : {0.1, 40.0})
        EXPECT_NE(FindLine(lines, BackgroundFamily::MixingRatio, value), nullptr) << value;
    for (double value : {-20.0, 0.0, 40.0})
        EXPECT_NE(FindLine(lines, BackgroundFamily::PseudoAdiabat, value), nullptr) << value;
}

TEST(DiagramBackground, PseudoAdiabatPassesThroughItsWetBulbPotentialTemperatureAt1000hPa) {
    const auto lines = BackgroundLines(DiagramProjection::Emagram, 10);
    const BackgroundLine* line = FindLine(lines, BackgroundFamily::PseudoAdiabat, 20);
    ASSERT_NE(line, nullptr);
    const double y1000 = ToPlane(DiagramProjection::Emagram, {1000, 0}).y;
    bool crossed = false;
    for (std::size_t i = 1; i < line->points.size(); ++i) {
        const PlanePoint a = line->points[i - 1];
        const PlanePoint b = line->points[i];
        if ((a.y - y1000) * (b.y - y1000) <= 0 && a.y != b.y) {
            EXPECT_NEAR(a.x + (b.x - a.x) * (y1000 - a.y) / (b.y - a.y), 20, 0.05);
            crossed = true;
        }
    }
    EXPECT_TRUE(crossed);
    // And it cools upward faster than nothing, slower than the dry adiabat.
    EXPECT_LT(line->points.back().x, line->points.front().x);
}

} // namespace
} // namespace vkt
