#include "diagram/diagram_labels.h"

#include "diagram/profile_lookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vkt {
namespace {

constexpr double kScaleGap = 4;      // between the frame and the pressure scale
constexpr double kHeightColumn = 48; // the height scale's right edge left of the frame
constexpr double kEdgeGap = 2;       // between an isopleth's label and the frame's edge
constexpr int kStackReach = 8;       // lines a mark's label may move up or down
constexpr double kOnEdge = 0.5;

std::string Fixed(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Kilometres(double z) {
    return Fixed(z / 1000, 1) + " км";
}

PixelPoint Along(PixelPoint a, PixelPoint b, double f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

// The pixel row where the polyline crosses the column x.
std::optional<double> RowAtColumn(const std::vector<PixelPoint>& line, double x) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PixelPoint a = line[i - 1];
        const PixelPoint b = line[i];
        if ((a.x - x) * (b.x - x) <= 0 && a.x != b.x)
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return std::nullopt;
}

LabelRole RoleOf(BackgroundFamily family) {
    switch (family) {
    case BackgroundFamily::Isobar:
        return LabelRole::Pressure;
    case BackgroundFamily::Isotherm:
        return LabelRole::Isotherm;
    case BackgroundFamily::DryAdiabat:
        return LabelRole::DryAdiabat;
    case BackgroundFamily::PseudoAdiabat:
        return LabelRole::PseudoAdiabat;
    case BackgroundFamily::MixingRatio:
        return LabelRole::MixingRatio;
    }
    return LabelRole::Pressure;
}

class Layout {
public:
    Layout(const LabelScene& scene, const TextMeasure& measure)
        : scene_(scene), measure_(measure), frame_(scene.view.Frame()),
          placer_(scene.picture, frame_) {}

    std::vector<PlacedLabel> Run() {
        PlaceScales();
        PlaceMarks();
        for (const std::vector<PixelPoint>& curve : scene_.curves)
            placer_.AddObstacleLine(curve);
        for (BackgroundFamily family :
             {BackgroundFamily::Isotherm, BackgroundFamily::MixingRatio,
              BackgroundFamily::DryAdiabat, BackgroundFamily::PseudoAdiabat})
            PlaceFamily(family);
        return std::move(placed_);
    }

private:
    bool Put(LabelRole role, const std::string& text, const PixelRect& box,
             std::optional<PixelPoint> leader = std::nullopt) {
        if (!placer_.Take(box))
            return false;
        placed_.push_back({role, text, box, leader});
        return true;
    }

    void PlaceScales() {
        const auto title = [&](const std::string& text, LabelRole role, double right) {
            Put(role, text, BoxAt({right, frame_.top - kEdgeGap}, measure_(text, role), 1, 1));
        };
        title("p, гПа", LabelRole::Pressure, frame_.left - kScaleGap);
        if (scene_.heightAt)
            title("H, гпм", LabelRole::Height, frame_.left - kHeightColumn);
        if (!scene_.lines)
            return;
        for (const BackgroundLine& line : *scene_.lines) {
            if (line.family != BackgroundFamily::Isobar || line.label.empty())
                continue;
            const std::optional<double> row =
                RowAtColumn(PixelLine(scene_.view, line.points), frame_.left);
            if (!row || *row < frame_.top || *row > frame_.Bottom())
                continue;
            const PixelRect box = BoxAt({frame_.left - kScaleGap, *row},
                                        measure_(line.label, LabelRole::Pressure), 1, 0.5);
            if (!Put(LabelRole::Pressure, line.label, box) || !scene_.heightAt)
                continue;
            if (const std::optional<double> z = scene_.heightAt(line.value)) {
                const std::string text = Fixed(*z, 0);
                Put(LabelRole::Height, text,
                    BoxAt({frame_.left - kHeightColumn, *row}, measure_(text, LabelRole::Height), 1,
                          0.5));
            }
        }
    }

    void PlaceMarks() {
        for (const DiagramMark& mark : scene_.marks)
            if (!mark.level && !mark.column)
                placer_.AddObstacle({mark.at.x - MarkTick, mark.at.y - 1, 2 * MarkTick, 2});
        for (const DiagramMark& mark : scene_.marks)
            PlaceMark(mark);
    }

    void PlaceMark(const DiagramMark& mark) {
        const PixelSize size = measure_(mark.text, mark.role);
        const PixelPoint down{0, size.height};
        if (mark.level || mark.column) {
            const PixelPoint corner{frame_.Right() - 4, mark.level ? mark.at.y - 1 : mark.at.y + 1};
            const PixelRect wanted = BoxAt(corner, size, 1, mark.level ? 1 : 0);
            if (const auto box = placer_.TakeNear(wanted, down, kStackReach))
                placed_.push_back({mark.role, mark.text, *box, Leader(mark, *box, wanted)});
            return;
        }
        // Right of the tick, else left of it, moved up or down by whole lines.
        for (const bool right : {true, false}) {
            const PixelPoint end{mark.at.x + (right ? MarkTick + 2 : -MarkTick - 2), mark.at.y};
            const PixelRect wanted = BoxAt(end, size, right ? 0 : 1, 0.5);
            if (const auto box = placer_.TakeNear(wanted, down, kStackReach)) {
                placed_.push_back({mark.role, mark.text, *box, Leader(mark, *box, wanted)});
                return;
            }
        }
    }

    // A leader from the mark to its label when the label stands more than half a line off.
    static std::optional<PixelPoint> Leader(const DiagramMark& mark, const PixelRect& box,
                                            const PixelRect& wanted) {
        if (std::abs(box.top - wanted.top) <= box.height / 2)
            return std::nullopt;
        if (mark.level || mark.column)
            return PixelPoint{box.left + box.width / 2, mark.at.y};
        const bool right = box.left >= mark.at.x;
        return PixelPoint{mark.at.x + (right ? MarkTick : -MarkTick), mark.at.y};
    }

    void PlaceFamily(BackgroundFamily family) {
        if (!scene_.lines)
            return;
        for (const BackgroundLine& line : *scene_.lines) {
            if (line.family != family || line.label.empty())
                continue;
            const auto ends = VisibleEndsIn(PixelLine(scene_.view, line.points), frame_);
            if (!ends)
                continue;
            if (const std::optional<PixelRect> box = IsoplethBox(line, *ends))
                Put(RoleOf(family), line.label, *box);
        }
    }

    std::optional<PixelRect> IsoplethBox(const BackgroundLine& line,
                                         const VisibleEnds& ends) const {
        const PixelSize size = measure_(line.label, RoleOf(line.family));
        // On the bottom edge, or too near it for the label to stand inside.
        const auto onBottom = [&](PixelPoint p) {
            return p.y >= frame_.Bottom() - size.height - 2 * kEdgeGap;
        };
        const auto onTop = [&](PixelPoint p) { return p.y <= frame_.top + kOnEdge; };
        const auto onLeft = [&](PixelPoint p) { return p.x <= frame_.left + kOnEdge; };
        // The tephigram's lowest isobar slopes: lines that start on it inside the frame
        // are labelled under their start.
        const auto startsInside = [&](PixelPoint p) { return !onLeft(p) && !onTop(p); };
        switch (line.family) {
        case BackgroundFamily::Isotherm: // below the frame
            if (onBottom(ends.first))
                return BoxAt({ends.first.x, frame_.Bottom() + kEdgeGap}, size, 0.5, 0);
            if (startsInside(ends.first))
                return BoxAt({ends.first.x, ends.first.y + kEdgeGap}, size, 0.5, 0);
            return std::nullopt;
        case BackgroundFamily::MixingRatio: // inside, on the bottom edge
            if (onBottom(ends.first))
                return BoxAt({ends.first.x, frame_.Bottom() - kEdgeGap - 1}, size, 0.5, 1);
            if (startsInside(ends.first))
                return BoxAt({ends.first.x, ends.first.y - kEdgeGap}, size, 0.5, 1);
            return std::nullopt;
        case BackgroundFamily::DryAdiabat:
        case BackgroundFamily::PseudoAdiabat:
            for (PixelPoint end : {ends.last, ends.first}) {
                if (onTop(end))
                    return BoxAt({end.x + kEdgeGap, frame_.top + kEdgeGap + 1}, size, 0, 0);
                if (onLeft(end))
                    return BoxAt({frame_.left + kEdgeGap + 1, end.y + kEdgeGap}, size, 0, 0);
            }
            // A moist line ends inside the frame, above it the air holds next to no water.
            if (line.family == BackgroundFamily::PseudoAdiabat)
                return BoxAt({ends.last.x, ends.last.y - kEdgeGap}, size, 0.5, 1);
            return std::nullopt;
        case BackgroundFamily::Isobar:
            break;
        }
        return std::nullopt;
    }

    const LabelScene& scene_;
    const TextMeasure& measure_;
    PixelRect frame_;
    LabelPlacer placer_;
    std::vector<PlacedLabel> placed_;
};

PixelPoint PixelOf(const DiagramView& view, DiagramProjection projection, double p, double t) {
    return view.ToPixel(ToPlane(projection, {p, t}));
}

} // namespace

std::vector<PixelPoint> PixelLine(const DiagramView& view, const std::vector<PlanePoint>& points) {
    std::vector<PixelPoint> pixels;
    pixels.reserve(points.size());
    for (const PlanePoint& point : points)
        pixels.push_back(view.ToPixel(point));
    return pixels;
}

std::optional<VisibleEnds> VisibleEndsIn(const std::vector<PixelPoint>& line,
                                         const PixelRect& rect) {
    std::optional<PixelPoint> first;
    PixelPoint last;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const auto clip = ClipFractions(line[i - 1], line[i], rect);
        if (!clip)
            continue;
        if (!first)
            first = Along(line[i - 1], line[i], clip->first);
        last = Along(line[i - 1], line[i], clip->second);
    }
    if (!first)
        return std::nullopt;
    return VisibleEnds{*first, last};
}

std::vector<DiagramMark> AnalysisMarks(DiagramProjection projection, const DiagramView& view,
                                       const Sounding& sounding, const SoundingAnalysis& analysis) {
    const PixelRect& frame = view.Frame();
    std::vector<DiagramMark> marks;
    const auto add = [&](DiagramMark mark) {
        if (frame.Contains(mark.at))
            marks.push_back(std::move(mark));
    };
    const ParcelResult& parcel = analysis.surfaceBased;
    const std::pair<const std::optional<LevelPoint>*, const char*> parcelMarks[] = {
        {&parcel.lcl, "LCL"}, {&parcel.lfc, "LFC"}, {&parcel.el, "EL"}};
    for (const auto& [point, name] : parcelMarks)
        if (*point)
            add({LabelRole::Parcel, name, PixelOf(view, projection, (*point)->p, (*point)->t)});
    const ProfileLookup lookup(sounding);
    const auto zeroMarks = [&](const std::vector<double>& heights, const char* name,
                               LabelRole role) {
        for (double z : heights)
            if (const std::optional<double> p = lookup.PressureAtHeight(z))
                add({role, name, PixelOf(view, projection, *p, 0)});
    };
    zeroMarks(analysis.freezingLevels, "0°C", LabelRole::Freezing);
    zeroMarks(analysis.wetBulbZero, "Tw 0°C", LabelRole::WetBulbZero);
    int number = 1;
    for (const LevelPoint& tropopause : analysis.tropopauses) {
        const std::string text =
            "Тропопауза " + std::to_string(number++) + ": " + Kilometres(tropopause.z);
        const auto ends =
            VisibleEndsIn(PixelLine(view, IsobarLine(projection, tropopause.p)), frame);
        if (ends)
            add({LabelRole::Tropopause, text,
                 ends->first.x > ends->last.x ? ends->first : ends->last, true, false});
    }
    for (const MaxWind& wind : analysis.maxWinds) {
        const double row =
            PixelOf(view, projection, wind.p, lookup.Temperature(wind.p).value_or(0)).y;
        add({LabelRole::MaxWind,
             "Vmax " + Fixed(wind.speed, 0) + " м/с",
             {frame.Right(), row},
             false,
             true});
    }
    return marks;
}

std::vector<PlacedLabel> PlaceDiagramLabels(const LabelScene& scene, const TextMeasure& measure) {
    return Layout(scene, measure).Run();
}

} // namespace vkt
