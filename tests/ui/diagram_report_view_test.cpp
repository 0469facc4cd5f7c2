// The report's aerological diagram: a flight that ends low fills the page from the
// lowest isobar up to a little above its top, as the window's first view does, and a
// flight that reaches the standard view's top is shown as the window's first view shows it.
#include "diagram/diagram_projection.h"
#include "ui/diagram/diagram_painter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

// Levels every 10 hPa from 1000 hPa to top, 6.5 K colder a kilometre (about 8 m a
// hectopascal near the ground), the dew point 5 K below.
Sounding SoundingUpTo(double top) {
    Sounding sounding;
    for (double p = 1000; p >= top - 1e-9; p -= 10) {
        const double z = 44331 * (1 - std::pow(p / 1013.25, 0.1903));
        const double t = std::max(20 - 0.0065 * z, -56.5);
        sounding.levels.push_back({p, z, t, t - 5, {}, {}, {}});
    }
    return sounding;
}

// The pressure at the top edge of the part, above the flight's last level.
double TopPressure(DiagramProjection projection, const PlaneRect& part, const Sounding& flight) {
    const SoundingLevel& last = flight.levels.back();
    const double x = ToPlane(projection, {last.p, last.t}).x;
    return FromPlane(projection, {x, part.top}).value().p;
}

bool Shows(DiagramProjection projection, const PlaneRect& part, const Sounding& flight) {
    for (const SoundingLevel& level : flight.levels)
        for (const double t : {level.t, *level.td}) {
            const PlanePoint point = ToPlane(projection, {level.p, t});
            if (point.x < part.left || point.x > part.right || point.y < part.bottom ||
                point.y > part.top)
                return false;
        }
    return true;
}

TEST(DiagramReportView, OfAFlightEndingLowReachesJustAboveItsTop) {
    const Sounding primary = SoundingUpTo(700);
    const Sounding secondary = SoundingUpTo(650); // the higher of the two sets the top
    DiagramPainter diagram;
    diagram.SetContent({&primary, &secondary, nullptr});
    for (DiagramProjection projection : AllDiagramProjections) {
        const PlaneRect part = diagram.ReportPart(projection);
        EXPECT_GT(TopPressure(projection, part, secondary), 600) << ProjectionKey(projection);
        EXPECT_LT(TopPressure(projection, part, secondary), 650) << ProjectionKey(projection);
        EXPECT_TRUE(Shows(projection, part, primary) && Shows(projection, part, secondary))
            << ProjectionKey(projection);
        EXPECT_EQ(part.bottom, diagram.DefaultPart(projection).bottom);
        // The window opens on the same part: the flight's own range when it ends low.
        EXPECT_EQ(part, diagram.DefaultPart(projection)) << ProjectionKey(projection);
    }
    // The emagram's scales are free: its view on the page is the part itself.
    const QRectF frame(0, 0, 600, 600);
    const DiagramView emagram = diagram.ReportView(DiagramProjection::Emagram, frame);
    EXPECT_NEAR(emagram.Visible().top, diagram.ReportPart(DiagramProjection::Emagram).top, 1e-9);
    // The skewed ones keep one scale on both axes: the square page frame shows more above
    // the flight than the part, still far below the standard view's 100 hPa.
    for (DiagramProjection projection : {DiagramProjection::SkewT, DiagramProjection::Tephigram}) {
        const DiagramView view = diagram.ReportView(projection, frame);
        EXPECT_GT(TopPressure(projection, view.Visible(), secondary), 450)
            << ProjectionKey(projection);
    }
}

TEST(DiagramReportView, OfAFlightReachingTheStandardTopIsTheFirstView) {
    const Sounding primary = SoundingUpTo(50);
    const Sounding low = SoundingUpTo(700);
    DiagramPainter diagram;
    diagram.SetContent({&primary, &low, nullptr});
    for (DiagramProjection projection : AllDiagramProjections)
        EXPECT_EQ(diagram.ReportPart(projection), diagram.DefaultPart(projection))
            << ProjectionKey(projection);
    DiagramPainter empty;
    for (DiagramProjection projection : AllDiagramProjections)
        EXPECT_EQ(empty.ReportPart(projection), empty.DefaultPart(projection))
            << ProjectionKey(projection);
}

} // namespace
} // namespace vkt
