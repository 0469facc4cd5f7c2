// The diagram's labels on a winter flight with a surface inversion, a summer flight with
// CAPE and a flight that ends at 700 hPa, in every projection and range, at the window's
// size and a report page's: no two labels overlap, none crosses the plot's edge, every
// mark of the analysis keeps its label and every isopleth family is labelled.
#include "analysis/sounding_analysis.h"
#include "diagram/diagram_labels.h"
#include "diagram/diagram_range.h"
#include "diagram/profile_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace vkt {
namespace {

// Levels every step hPa from bottom to top, the temperature and the dew-point depression
// functions of pressure, heights by the hypsometric equation, a wind rising with height.
Sounding Flight(double bottom, double top, double step, const std::function<double(double)>& t,
                const std::function<double(double)>& depression) {
    Sounding sounding;
    double z = 150;
    double below = bottom;
    for (double p = bottom; p >= top - 1e-9; p -= p > 100 ? step : step / 10) {
        z += 29.27 * (t(p) + 273.15) * std::log(below / p);
        below = p;
        sounding.levels.push_back({p, z, t(p), t(p) - depression(p), {}, 250, 5 + z / 400});
    }
    return sounding;
}

// A winter МАРЛ flight: a surface inversion of 8 K, a cold troposphere, the tropopause
// at 300 hPa, a dry stratosphere to 10 hPa.
Sounding Winter() {
    return Flight(
        1012, 10, 6,
        [](double p) {
            if (p > 950)
                return -22 + 8 * (1012 - p) / 62;
            if (p > 300)
                return -14 - 42 * std::log(950 / p) / std::log(950.0 / 300);
            return -56 + 4 * std::log(300 / p) / std::log(30.0);
        },
        [](double p) { return p > 500 ? 2.0 : 12.0; });
}

// A summer flight with CAPE: warm and moist below, conditionally unstable above.
Sounding Summer() {
    return Flight(
        1003, 20, 8, [](double p) { return std::max(31 - 70 * std::log(1003 / p), -60.0); },
        [](double p) { return p > 800 ? 4.0 : 14.0; });
}

Sounding EndingAt700() {
    return Flight(
        998, 700, 5, [](double p) { return 12 - 45 * std::log(998 / p); },
        [](double) { return 3.0; });
}

PixelSize MonospacedText(const std::string& text, LabelRole role) {
    std::size_t characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80; // UTF-8: count the first bytes
    const bool mark = role >= LabelRole::Parcel;
    return {static_cast<double>(characters) * (mark ? 7.0 : 6.0) + 2, mark ? 14.0 : 12.0};
}

std::vector<PressureTemperature> Curve(const Sounding& sounding, bool dewPoint) {
    std::vector<PressureTemperature> curve;
    for (const SoundingLevel& level : sounding.levels)
        curve.push_back({level.p, dewPoint ? *level.td : level.t});
    return curve;
}

struct Placed {
    std::vector<PlacedLabel> labels;
    std::size_t marks = 0;
    PixelRect frame;
    PixelRect picture;
};

Placed Place(const Sounding& sounding, DiagramProjection projection, DiagramRange range,
             PixelRect bounds) {
    const SoundingAnalysis analysis = AnalyseSounding(sounding);
    std::vector<std::vector<PressureTemperature>> curves{Curve(sounding, false),
                                                         Curve(sounding, true)};
    curves.push_back(DrawnParcelPath(analysis.surfaceBased));
    const std::vector<DiagramCurve> spans(curves.begin(), curves.end());
    const double top = RangeTopPressure(range, sounding.levels.back().p);
    const PlaneRect part = FittedPart(projection, spans, top);
    const PixelRect frame = DiagramPlotFrame(bounds);
    const std::vector<BackgroundLine> lines =
        BackgroundLines(projection, BackgroundTopPressure(sounding.levels.back().p));
    LabelScene scene;
    scene.view = DiagramView(part, frame, ScalesOf(projection)).WithBottomAt(part.bottom);
    scene.picture = {frame.left - 92, frame.top - 22, frame.width + 92, frame.height + 44};
    scene.lines = &lines;
    scene.marks = AnalysisMarks(projection, scene.view, sounding, analysis);
    for (const auto& curve : curves) {
        std::vector<PixelPoint> pixels;
        for (const PressureTemperature& state : curve)
            pixels.push_back(scene.view.ToPixel(ToPlane(projection, state)));
        scene.curves.push_back(pixels);
    }
    scene.heightAt = [&sounding](double p) { return ProfileLookup(sounding).Height(p); };
    return {PlaceDiagramLabels(scene, MonospacedText), scene.marks.size(), frame, scene.picture};
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

TEST(DiagramLabels, NoTwoLabelsOverlapAndNoneCrossesThePlotsEdge) {
    const struct {
        const char* name;
        Sounding sounding;
    } flights[] = {
        {"winter", Winter()}, {"summer with CAPE", Summer()}, {"ending at 700 hPa", EndingAt700()}};
    const PixelRect sizes[] = {{0, 0, 900, 640}, {0, 0, 1500, 960}, {0, 0, 1050, 1400}};
    for (const auto& flight : flights)
        for (DiagramProjection projection : AllDiagramProjections)
            for (DiagramRange range : {DiagramRange::Troposphere, DiagramRange::WholeFlight})
                for (const PixelRect& bounds : sizes) {
                    SCOPED_TRACE(
                        std::string(flight.name) + ", " + std::string(ProjectionKey(projection)) +
                        (range == DiagramRange::Troposphere ? ", troposphere" : ", whole") + ", " +
                        std::to_string(int(bounds.width)));
                    const Placed placed = Place(flight.sounding, projection, range, bounds);
                    std::size_t markLabels = 0;
                    std::set<LabelRole> roles;
                    for (std::size_t i = 0; i < placed.labels.size(); ++i) {
                        const PixelRect& box = placed.labels[i].box;
                        roles.insert(placed.labels[i].role);
                        markLabels += placed.labels[i].role >= LabelRole::Parcel;
                        EXPECT_TRUE(Inside(box, placed.picture)) << placed.labels[i].text;
                        EXPECT_TRUE(Inside(box, placed.frame) || !Overlap(box, placed.frame))
                            << placed.labels[i].text;
                        for (std::size_t j = 0; j < i; ++j)
                            EXPECT_FALSE(Overlap(box, placed.labels[j].box))
                                << placed.labels[i].text << " on " << placed.labels[j].text;
                    }
                    EXPECT_EQ(markLabels, placed.marks);
                    for (LabelRole role :
                         {LabelRole::Pressure, LabelRole::Height, LabelRole::Isotherm,
                          LabelRole::MixingRatio, LabelRole::DryAdiabat})
                        EXPECT_TRUE(roles.count(role)) << static_cast<int>(role);
                }
}

TEST(DiagramLabels, CrowdedMarksStackApartWithLeaderLines) {
    // LCL, 0 °C and Tw 0 °C within a few pixels of each other.
    const std::vector<BackgroundLine> none;
    LabelScene scene;
    scene.view = DiagramView({-40, 40, 0, 80}, {92, 22, 600, 500}, ViewScales::Free);
    scene.picture = {0, 0, 750, 544};
    scene.lines = &none;
    scene.marks = {{LabelRole::Parcel, "LCL", {300, 300}},
                   {LabelRole::Freezing, "0°C", {302, 304}},
                   {LabelRole::WetBulbZero, "Tw 0°C", {298, 307}}};
    std::vector<PlacedLabel> labels = PlaceDiagramLabels(scene, MonospacedText);
    std::erase_if(labels, [](const PlacedLabel& label) { return label.role < LabelRole::Parcel; });
    ASSERT_EQ(labels.size(), 3u);
    int leaders = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(labels[i].box, labels[j].box));
        for (const DiagramMark& mark : scene.marks) // nor on another mark's tick
            EXPECT_FALSE(
                Overlap(labels[i].box, {mark.at.x - MarkTick, mark.at.y - 1, 2 * MarkTick, 2}));
        leaders += labels[i].leaderFrom.has_value();
    }
    EXPECT_GE(leaders, 2); // standing off their marks, tied to them by a line
}

TEST(LabelPlacer, ALabelFindsNoPlaceOverAnotherAnObstacleOrAcrossTheEdge) {
    LabelPlacer placer({0, 0, 200, 200}, {20, 20, 160, 160});
    EXPECT_TRUE(placer.Take({50, 50, 30, 10}));
    EXPECT_FALSE(placer.Take({60, 55, 30, 10}));  // over the first
    EXPECT_FALSE(placer.Take({170, 90, 30, 10})); // across the plot's right edge
    EXPECT_TRUE(placer.Take({2, 90, 15, 10}));    // wholly outside, in the margin
    EXPECT_FALSE(placer.Take({190, 5, 30, 10}));  // out of the picture
    placer.AddObstacleLine({{100, 100}, {140, 140}});
    EXPECT_FALSE(placer.Take({110, 105, 20, 10})); // on the curve
    EXPECT_TRUE(placer.Take({110, 140, 20, 10}));  // beside it
    const auto moved = placer.TakeNear({50, 50, 30, 10}, {0, 10}, 3);
    ASSERT_TRUE(moved);
    EXPECT_GE(std::abs(moved->top - 50), 10);
}

TEST(LabelPlacer, LabelsBesideCrowdedPointsTakeTheFreeSides) {
    LabelPlacer placer({0, 0, 300, 300}, {0, 0, 300, 300});
    // Four points two pixels apart: the labels go round them, the fifth finds no side.
    std::vector<PixelRect> boxes;
    for (int i = 0; i < 5; ++i)
        if (const auto box = placer.TakeBeside({150.0 + 2 * i, 150}, {20, 10}, 3))
            boxes.push_back(*box);
    EXPECT_GE(boxes.size(), 2u);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j]));
}

} // namespace
} // namespace vkt
