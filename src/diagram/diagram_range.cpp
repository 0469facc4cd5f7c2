#include "diagram/diagram_range.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vkt {
namespace {

constexpr double kSideMargin = 0.04; // of the width, each side
constexpr double kTopMargin = 0.03;  // of the height

// The curve's temperature at p, linear in ln p between its points; none outside them.
std::optional<double> TemperatureAt(DiagramCurve curve, double p) {
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const PressureTemperature& a = curve[i - 1];
        const PressureTemperature& b = curve[i];
        if ((a.p - p) * (b.p - p) > 0 || a.p == b.p)
            continue;
        const double f = std::log(a.p / p) / std::log(a.p / b.p);
        return a.t + (b.t - a.t) * f;
    }
    return std::nullopt;
}

bool Finite(const PressureTemperature& state) {
    return std::isfinite(state.p) && std::isfinite(state.t) && state.p > 0;
}

// The states of the curves inside [top, bottom] and at the two isobars.
std::vector<PressureTemperature> StatesWithin(std::span<const DiagramCurve> curves, double top,
                                              double bottom) {
    std::vector<PressureTemperature> states;
    for (DiagramCurve curve : curves) {
        for (const PressureTemperature& state : curve)
            if (Finite(state) && state.p <= bottom && state.p >= top)
                states.push_back(state);
        for (double p : {top, bottom})
            if (const std::optional<double> t = TemperatureAt(curve, p); t && std::isfinite(*t))
                states.push_back({p, *t});
    }
    return states;
}

PlaneRect Bounds(DiagramProjection projection, std::span<const PressureTemperature> states) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    PlaneRect part{inf, -inf, inf, -inf};
    for (const PressureTemperature& state : states) {
        const PlanePoint point = ToPlane(projection, state);
        part.left = std::min(part.left, point.x);
        part.right = std::max(part.right, point.x);
        part.bottom = std::min(part.bottom, point.y);
        part.top = std::max(part.top, point.y);
    }
    return part;
}

// The lowest row of the lowest isobar across the part's temperatures there.
double LowestIsobarRow(DiagramProjection projection, std::span<const PressureTemperature> states) {
    double coldest = std::numeric_limits<double>::infinity();
    double warmest = -coldest;
    for (const PressureTemperature& state : states) {
        if (state.p != LowestIsobar)
            continue;
        coldest = std::min(coldest, state.t);
        warmest = std::max(warmest, state.t);
    }
    if (!std::isfinite(coldest)) // the curves start above the lowest isobar
        coldest = warmest = 0;
    return std::min(ToPlane(projection, {LowestIsobar, coldest}).y,
                    ToPlane(projection, {LowestIsobar, warmest}).y);
}

} // namespace

double RangeTopPressure(DiagramRange range, double flightTop) {
    if (!std::isfinite(flightTop) || !(flightTop > 0))
        return TroposphereTop;
    const double top = std::min(flightTop, LowestIsobar);
    return range == DiagramRange::WholeFlight ? top : std::max(top, TroposphereTop);
}

PlaneRect FittedPart(DiagramProjection projection, std::span<const DiagramCurve> curves,
                     double top) {
    static constexpr PressureTemperature kStandardCorners[] = {
        {LowestIsobar, -40}, {LowestIsobar, 40}, {TroposphereTop, -80}, {TroposphereTop, 0}};
    std::vector<PressureTemperature> states = StatesWithin(curves, top, LowestIsobar);
    if (states.empty())
        states.assign(std::begin(kStandardCorners), std::end(kStandardCorners));
    // Curves that start above the lowest isobar still stand on it.
    const double lowestStart =
        std::max_element(states.begin(), states.end(), [](auto a, auto b) { return a.p < b.p; })->p;
    if (lowestStart < LowestIsobar)
        for (const PressureTemperature& state : std::vector(states))
            if (state.p == lowestStart)
                states.push_back({LowestIsobar, state.t});
    PlaneRect part = Bounds(projection, states);
    part.bottom = std::min(part.bottom, LowestIsobarRow(projection, states));
    const double width = std::max(part.Width(), 10.0);
    const double height = std::max(part.Height(), 10.0);
    return {part.left - width * kSideMargin, part.right + width * kSideMargin, part.bottom,
            part.top + height * kTopMargin};
}

std::vector<PressureTemperature> DrawnParcelPath(const ParcelResult& parcel) {
    std::vector<PressureTemperature> path;
    path.reserve(parcel.path.size());
    for (const auto& [p, t] : parcel.path) {
        if (parcel.el && p < parcel.el->p) {
            path.push_back({parcel.el->p, parcel.el->t});
            break;
        }
        path.push_back({p, t});
    }
    return path;
}

PixelCorners ZoomCorners(const DiagramView& view, ViewScales scales, PixelPoint start,
                         PixelPoint end) {
    if (scales == ViewScales::Free)
        return {start, end};
    const PixelRect& frame = view.Frame();
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double shape = frame.width / frame.height;
    double width = std::abs(dx);
    double height = std::abs(dy);
    if (width < height * shape)
        width = height * shape;
    else
        height = width / shape;
    width = std::min(width, frame.width);
    height = std::min(height, frame.height);
    // Grown past the frame's edge, it is moved back inside: no part outside the diagram.
    const double left =
        std::clamp(dx < 0 ? start.x - width : start.x, frame.left, frame.Right() - width);
    const double top =
        std::clamp(dy < 0 ? start.y - height : start.y, frame.top, frame.Bottom() - height);
    const PixelPoint near{dx < 0 ? left + width : left, dy < 0 ? top + height : top};
    const PixelPoint far{dx < 0 ? left : left + width, dy < 0 ? top : top + height};
    return {near, far};
}

} // namespace vkt
