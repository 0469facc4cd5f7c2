// The zoom of ChrtCRD's two custom vertical axes (Z and El): they follow the zoom
// rectangle that the chart applies to its bottom, left and right axes, so that every
// vertical axis shows the band of pixel rows the operator marked.
#pragma once

#include "charts/temperature_tolerance.h"

namespace vkt {

// A linear vertical axis as drawn: the values shown at the bottom and the top pixel
// rows of the plotting area (rows grow downwards).
struct VerticalAxisScale {
    double bottomRow = 0;
    double topRow = 0;
    double lower = 0; // value at bottomRow
    double upper = 0; // value at topRow
};

// The axis value at a pixel row; rows outside the plotting area extrapolate.
double ValueAtRow(const VerticalAxisScale& axis, double row);

// The fixed range of a custom axis after a zoom rectangle from startRow to endRow: the
// value at the end row as minimum and the value at the start row as maximum for a
// rectangle dragged downwards; a rectangle dragged upwards gives the same band, never
// an inverted axis. A rectangle of no height leaves the band one row high.
AxisRange ZoomBand(const VerticalAxisScale& axis, double startRow, double endRow);

} // namespace vkt
