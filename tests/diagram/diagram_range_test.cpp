// The part of the atmosphere the diagram opens on: 1050 to 100 hPa (or the flight's own
// top when it ends lower) with the temperatures its curves take there, the whole flight on
// request; and a dragged zoom rectangle that fills the frame in every projection.
#include "diagram/diagram_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vkt {
namespace {

// A summer flight to 10 hPa: the troposphere cools 60 K, the stratosphere warms again,
// so that above 100 hPa its curve runs far to the warm side of the skewed diagrams.
std::vector<PressureTemperature> Temperatures(double top) {
    std::vector<PressureTemperature> curve;
    for (double p = 1005; p >= top - 1e-9; p *= 0.97)
        curve.push_back({p, p > 200 ? 28 - 60 * std::log(1005 / p) / std::log(1005.0 / 200)
                                    : -32 + 25 * std::log(200 / p) / std::log(20.0)});
    return curve;
}

std::vector<PressureTemperature> Shifted(const std::vector<PressureTemperature>& curve, double by) {
    std::vector<PressureTemperature> shifted = curve;
    for (PressureTemperature& state : shifted)
        state.t += by;
    return shifted;
}

bool Inside(DiagramProjection projection, const PlaneRect& part, PressureTemperature state) {
    const PlanePoint point = ToPlane(projection, state);
    return point.x >= part.left - 1e-9 && point.x <= part.right + 1e-9 &&
           point.y >= part.bottom - 1e-9 && point.y <= part.top + 1e-9;
}

// The pressure at the middle of the part's top edge.
double TopPressure(DiagramProjection projection, const PlaneRect& part) {
    return FromPlane(projection, {(part.left + part.right) / 2, part.top}).value().p;
}

TEST(DiagramRange, TheTroposphereRunsTo100hPaOrTheFlightsTopTheWholeFlightToItsTop) {
    const struct {
        double flightTop;
        double troposphere;
        double whole;
    } cases[] = {{10, 100, 10}, {100, 100, 100}, {700, 700, 700}, {1200, 1050, 1050}};
    for (const auto& c : cases) {
        EXPECT_EQ(RangeTopPressure(DiagramRange::Troposphere, c.flightTop), c.troposphere);
        EXPECT_EQ(RangeTopPressure(DiagramRange::WholeFlight, c.flightTop), c.whole);
    }
    EXPECT_EQ(RangeTopPressure(DiagramRange::WholeFlight, std::nan("")), 100);
}

TEST(DiagramRange, ThePartHoldsEveryCurveOfTheRangeAndNothingOfItsStratosphere) {
    const auto t = Temperatures(10);
    const auto td = Shifted(t, -25);
    const auto warmer = Shifted(t, 6); // the secondary flight
    const std::vector<DiagramCurve> curves{t, td, warmer};
    for (DiagramProjection projection : AllDiagramProjections) {
        SCOPED_TRACE(std::string(ProjectionKey(projection)));
        const PlaneRect troposphere = FittedPart(projection, curves, 100);
        for (DiagramCurve curve : curves)
            for (const PressureTemperature& state : curve) {
                if (state.p >= 100) {
                    EXPECT_TRUE(Inside(projection, troposphere, state)) << state.p << " hPa";
                }
                if (state.p < 70) { // above the margin over 100 hPa
                    EXPECT_FALSE(Inside(projection, troposphere, state)) << state.p << " hPa";
                }
            }
        // Just above 100 hPa at the top; the bottom edge on the lowest isobar.
        EXPECT_LT(TopPressure(projection, troposphere), 100);
        EXPECT_GT(TopPressure(projection, troposphere), 70);
        const PressureTemperature bottomOfT{LowestIsobar, t.front().t};
        EXPECT_LE(troposphere.bottom, ToPlane(projection, bottomOfT).y + 1e-9);

        const PlaneRect whole = FittedPart(projection, curves, 10);
        for (DiagramCurve curve : curves)
            for (const PressureTemperature& state : curve)
                EXPECT_TRUE(Inside(projection, whole, state)) << state.p << " hPa";
        EXPECT_GT(whole.Height(), troposphere.Height() * 1.5);
    }
}

TEST(DiagramRange, TheParcelIsDrawnUpToItsEquilibriumLevel) {
    ParcelResult parcel;
    parcel.path = {{1000, 25}, {800, 12}, {500, -8}, {200, -50}, {50, -110}};
    EXPECT_EQ(DrawnParcelPath(parcel).size(), 5u); // no EL: the whole lift
    parcel.el = LevelPoint{300, 9300, -35};
    const auto drawn = DrawnParcelPath(parcel);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.back().p, 300);
    EXPECT_EQ(drawn.back().t, -35);
    EXPECT_EQ(drawn[2].p, 500);
}

TEST(DiagramRange, WithoutCurvesTheStandardPart) {
    for (DiagramProjection projection : AllDiagramProjections) {
        const PlaneRect part = FittedPart(projection, {}, 100);
        for (PressureTemperature corner : {PressureTemperature{1050, -40}, {1050, 40}, {100, -80}})
            EXPECT_TRUE(Inside(projection, part, corner)) << ProjectionKey(projection);
    }
}

TEST(DiagramRange, AZoomRectangleFillsTheFrameInEveryProjection) {
    const PixelRect frame{92, 22, 1100, 600};
    const struct {
        const char* name;
        PixelPoint start, end;
    } drags[] = {{"wide", {200, 200}, {800, 260}},
                 {"tall", {300, 100}, {340, 500}},
                 {"upward", {600, 500}, {900, 300}},
                 {"wide at the bottom edge", {300, 560}, {900, 600}}};
    for (DiagramProjection projection : AllDiagramProjections)
        for (const auto& drag : drags) {
            SCOPED_TRACE(std::string(ProjectionKey(projection)) + ", " + drag.name);
            const DiagramView view(FittedPart(projection, {}, 100), frame, ScalesOf(projection));
            const PixelCorners corners =
                ZoomCorners(view, ScalesOf(projection), drag.start, drag.end);
            // What the rectangle shows is what the zoomed frame shows, corner to corner.
            const DiagramView zoomed = view.Zoomed(corners.start, corners.end);
            const PlanePoint a = view.FromPixel(corners.start);
            const PlanePoint b = view.FromPixel(corners.end);
            EXPECT_NEAR(zoomed.Visible().left, std::min(a.x, b.x), 1e-9);
            EXPECT_NEAR(zoomed.Visible().right, std::max(a.x, b.x), 1e-9);
            EXPECT_NEAR(zoomed.Visible().bottom, std::min(a.y, b.y), 1e-9);
            EXPECT_NEAR(zoomed.Visible().top, std::max(a.y, b.y), 1e-9);
            // It holds all the operator dragged and lies inside the frame.
            for (PixelPoint dragged : {drag.start, drag.end}) {
                EXPECT_GE(dragged.x, std::min(corners.start.x, corners.end.x) - 1e-9);
                EXPECT_LE(dragged.x, std::max(corners.start.x, corners.end.x) + 1e-9);
                EXPECT_GE(dragged.y, std::min(corners.start.y, corners.end.y) - 1e-9);
                EXPECT_LE(dragged.y, std::max(corners.start.y, corners.end.y) + 1e-9);
            }
            for (PixelPoint corner : {corners.start, corners.end})
                EXPECT_TRUE(frame.Contains(corner)) << corner.x << " " << corner.y;
        }
}

} // namespace
} // namespace vkt
