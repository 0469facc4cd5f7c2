// The right click on a raw temperature point of ChrtTemp (rawTH) or on a deviation of
// the check chart beside it (dTH): with Ctrl the tolerance bars of 1 °C and 2 °C around
// the point, with Alt a short tropopause mark that rises to the left from a point at
// 3 km or higher.
#pragma once

#include "charts/series_catalogue.h"

#include <string_view>

namespace vkt {

enum class MouseButton { Left, Right, Middle };

struct ClickModifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

struct PointClick {
    std::string_view series; // "rawTH" or "dTH"
    int index = -1;          // of the clicked point in that series
    MouseButton button = MouseButton::Left;
    ClickModifiers modifiers;
};

// The range of an axis as the chart shows it now.
struct AxisRange {
    double minimum = 0;
    double maximum = 0;
};

// The lowest height, km, at which Alt marks the tropopause.
inline constexpr double TropopauseMarkMinHeight = 3.0;

// The rawTH point a click designates: the clicked one on rawTH; for dTH, whose points
// are deviations between marked samples and not one-to-one with rawTH, the rawTH point
// nearest in height to the clicked deviation (the first of equally near ones). -1 when
// there is none (index out of range, a null deviation, an empty rawTH, another series).
int DesignatedRawTemperature(const SeriesCatalogue& catalogue, std::string_view series, int index);

// Handles the click; true when it was taken (the right button on a point that
// designates a rawTH point), so that the chart does not also start a zoom or a scroll.
// With Ctrl the temperature (bottom) axis of ChrtTemp, when automatic, is fixed to
// shownTemperatureRange, so the bars do not rescale it; with Alt a fixed axis of
// ChrtTemp is widened to take the whole tropopause mark.
bool dTHClick(SeriesCatalogue& catalogue, const PointClick& click, AxisRange shownTemperatureRange);

} // namespace vkt
