#include "diagram/diagram_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vkt {
namespace {

constexpr double kMarginFraction = 0.06;
constexpr double kSmallestPart = 1e-6;

PixelRect WithArea(PixelRect frame) {
    frame.width = std::max(frame.width, 1.0);
    frame.height = std::max(frame.height, 1.0);
    return frame;
}

} // namespace

ViewScales ScalesOf(DiagramProjection projection) {
    return projection == DiagramProjection::Emagram ? ViewScales::Free : ViewScales::Equal;
}

DiagramView::DiagramView(PlaneRect wanted, PixelRect frame, ViewScales scales)
    : frame_(WithArea(frame)), scales_(scales) {
    const double width = std::max(std::abs(wanted.Width()), kSmallestPart);
    const double height = std::max(std::abs(wanted.Height()), kSmallestPart);
    scaleX_ = frame_.width / width;
    scaleY_ = frame_.height / height;
    if (scales == ViewScales::Equal)
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    const double centreX = (wanted.left + wanted.right) / 2;
    const double centreY = (wanted.bottom + wanted.top) / 2;
    const double halfWidth = frame_.width / scaleX_ / 2;
    const double halfHeight = frame_.height / scaleY_ / 2;
    visible_ = {centreX - halfWidth, centreX + halfWidth, centreY - halfHeight,
                centreY + halfHeight};
}

PixelPoint DiagramView::ToPixel(PlanePoint point) const {
    return {frame_.left + (point.x - visible_.left) * scaleX_,
            frame_.top + (visible_.top - point.y) * scaleY_};
}

PlanePoint DiagramView::FromPixel(PixelPoint pixel) const {
    return {visible_.left + (pixel.x - frame_.left) / scaleX_,
            visible_.top - (pixel.y - frame_.top) / scaleY_};
}

DiagramView DiagramView::Zoomed(PixelPoint corner, PixelPoint opposite) const {
    const PlanePoint a = FromPixel(corner);
    const PlanePoint b = FromPixel(opposite);
    return DiagramView(
        {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)}, frame_,
        scales_);
}

DiagramView DiagramView::Scaled(double factor, PixelPoint fixed) const {
    if (!(factor > 0) || !std::isfinite(factor))
        return *this;
    const PlanePoint centre = FromPixel(fixed);
    const auto around = [&](double value, double anchor) {
        return anchor + (value - anchor) / factor;
    };
    return DiagramView({around(visible_.left, centre.x), around(visible_.right, centre.x),
                        around(visible_.bottom, centre.y), around(visible_.top, centre.y)},
                       frame_, scales_);
}

DiagramView DiagramView::WithBottomAt(double bottom) const {
    const double shift = bottom - visible_.bottom;
    return DiagramView(
        {visible_.left, visible_.right, visible_.bottom + shift, visible_.top + shift}, frame_,
        scales_);
}

PixelRect DiagramPlotFrame(PixelRect bounds) {
    constexpr double kLeft = 92; // pressure and height scales
    constexpr double kTop = 22;
    constexpr double kBottom = 22; // isotherm labels
    return {bounds.left + kLeft, bounds.top + kTop,
            std::max(bounds.width - kLeft - DiagramBarbMargin, 1.0),
            std::max(bounds.height - kTop - kBottom, 1.0)};
}

PlaneRect DefaultVisiblePart(DiagramProjection projection,
                             std::span<const PressureTemperature> states) {
    static constexpr PressureTemperature kStandardCorners[] = {
        {1050, -40}, {1050, 40}, {100, -80}, {100, 0}};
    std::vector<PressureTemperature> all(std::begin(kStandardCorners), std::end(kStandardCorners));
    all.insert(all.end(), states.begin(), states.end());
    return PartShowing(projection, all);
}

PlaneRect PartShowing(DiagramProjection projection, std::span<const PressureTemperature> states) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    PlaneRect part{inf, -inf, inf, -inf};
    for (const PressureTemperature& state : states) {
        const PlanePoint point = ToPlane(projection, state);
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            continue;
        part.left = std::min(part.left, point.x);
        part.right = std::max(part.right, point.x);
        part.bottom = std::min(part.bottom, point.y);
        part.top = std::max(part.top, point.y);
    }
    const double marginX = std::max(part.Width(), 10.0) * kMarginFraction;
    const double marginY = std::max(part.Height(), 10.0) * kMarginFraction;
    return {part.left - marginX, part.right + marginX, part.bottom - marginY, part.top + marginY};
}

} // namespace vkt
