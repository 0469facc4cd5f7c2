#include "charts/custom_axis_zoom.h"

#include <algorithm>

namespace vkt {

double ValueAtRow(const VerticalAxisScale& axis, double row) {
    const double rows = axis.bottomRow - axis.topRow;
    if (rows == 0)
        return axis.lower;
    return axis.lower + (axis.bottomRow - row) / rows * (axis.upper - axis.lower);
}

AxisRange ZoomBand(const VerticalAxisScale& axis, double startRow, double endRow) {
    if (startRow == endRow)
        endRow = startRow + 1;
    const double atStart = ValueAtRow(axis, startRow);
    const double atEnd = ValueAtRow(axis, endRow);
    return {std::min(atStart, atEnd), std::max(atStart, atEnd)};
}

} // namespace vkt
