// Which part of the diagram's plane a frame of pixels shows. The skew-T and the
// tephigram are drawn with one scale on both axes, so that their angles (isotherms at
// 45°, right angles between isotherms and dry adiabats) hold at every size: a requested
// part of the plane is widened in the one direction to the frame's shape, around its
// centre. The emagram's angles mean nothing, so it fills the frame with the part asked.
#pragma once

#include "diagram/diagram_projection.h"

#include <span>

namespace vkt {

struct PlaneRect {
    double left = 0;
    double right = 1;
    double bottom = 0;
    double top = 1;

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    bool operator==(const PlaneRect&) const = default;
};

// Pixels: y grows downward.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

struct PixelRect {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Contains(PixelPoint point) const {
        return point.x >= left && point.x <= Right() && point.y >= top && point.y <= Bottom();
    }
    bool operator==(const PixelRect&) const = default;
};

enum class ViewScales { Equal, Free };

// Equal for the skew-T and the tephigram, free for the emagram.
ViewScales ScalesOf(DiagramProjection projection);

class DiagramView {
public:
    DiagramView() = default;
    // Shows at least `wanted` in the frame (a frame without area counts as 1 x 1 pixel);
    // with free scales exactly `wanted`.
    DiagramView(PlaneRect wanted, PixelRect frame, ViewScales scales = ViewScales::Equal);

    const PlaneRect& Visible() const { return visible_; }
    const PixelRect& Frame() const { return frame_; }
    double PixelsPerUnit() const { return scaleX_; } // across; the same upward when equal

    PixelPoint ToPixel(PlanePoint point) const;
    PlanePoint FromPixel(PixelPoint pixel) const;

    // The view of the part of the plane under a dragged pixel rectangle.
    DiagramView Zoomed(PixelPoint corner, PixelPoint opposite) const;
    // Magnified by the factor (> 1 zooms in) keeping the plane point under the pixel.
    DiagramView Scaled(double factor, PixelPoint fixed) const;
    // Moved up or down so that the plane's height `bottom` lies on the frame's bottom
    // edge (a view widened upward rather than below the diagram's lowest isobar).
    DiagramView WithBottomAt(double bottom) const;

    bool operator==(const DiagramView&) const = default;

private:
    PlaneRect visible_;
    PixelRect frame_;
    ViewScales scales_ = ViewScales::Equal;
    double scaleX_ = 1;
    double scaleY_ = 1;
};

// The frame of the plot inside a picture's bounds: room on the left for the pressure and
// height scales, on the right for the wind barbs, above for the title, below for the
// isotherms' labels.
PixelRect DiagramPlotFrame(PixelRect bounds);
inline constexpr double DiagramBarbMargin = 58; // the wind barbs' column right of the frame

// The part of the plane that shows the standard part of the diagram (1050 to 100 hPa,
// -40 to 40 °C at the bottom, -80 to 0 °C at the top) and the states given (the
// profiles), with a margin.
PlaneRect DefaultVisiblePart(DiagramProjection projection,
                             std::span<const PressureTemperature> states);

// The part of the plane that shows the states given (at least one of them finite), with
// the same margin.
PlaneRect PartShowing(DiagramProjection projection, std::span<const PressureTemperature> states);

} // namespace vkt
