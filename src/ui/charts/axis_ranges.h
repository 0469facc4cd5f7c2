// Ranges the window derives for its chart axes: the equal scale of the trajectory (a
// kilometre east as long on screen as a kilometre north) and the bound that a zoom out
// or a drag stays inside (the automatic range of the data, or the fixed one).
#pragma once

#include <qcustomplot.h>

namespace vkt {

struct PlotSpan {
    QCPRange x;
    QCPRange y;
};

// Widens the range whose units are the larger on screen about its centre, so that a
// unit of x takes as many pixels as a unit of y in a plot of width x height pixels.
PlotSpan EqualScale(PlotSpan span, double width, double height);

// The span of the same centre at the same units per pixel in a plot of another size.
PlotSpan SameScale(PlotSpan span, QSizeF from, QSizeF to);

// A range no larger than the limit and shifted back inside it.
QCPRange WithinLimit(QCPRange range, QCPRange limit);

} // namespace vkt
