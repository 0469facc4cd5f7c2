/*
 * Stateless arithmetic on axis ranges. EqualScale and SameScale resize a span about its centre
 * through Centred, and WithinLimit moves a range without resizing it unless the range is as large
 * as the limit. A size that is zero or negative returns the input unchanged, which also keeps the
 * divisions defined.
 */
#include "ui/charts/axis_ranges.h"

#include <algorithm>

namespace vkt {
namespace {

QCPRange Centred(const QCPRange& range, double size) {
    const double centre = range.center();
    return QCPRange(centre - size / 2, centre + size / 2);
}

} // namespace

PlotSpan EqualScale(PlotSpan span, double width, double height) {
    if (width <= 0 || height <= 0 || span.x.size() <= 0 || span.y.size() <= 0)
        return span;
    // The coarser axis wins, so neither range shrinks: x 100 units on 200 px (0.5) and y 100 on
    // 100 px (1) give 1, and x grows to 200 units.
    const double unitsPerPixel = std::max(span.x.size() / width, span.y.size() / height);
    return {Centred(span.x, unitsPerPixel * width), Centred(span.y, unitsPerPixel * height)};
}

PlotSpan SameScale(PlotSpan span, QSizeF from, QSizeF to) {
    if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0)
        return span;
    return {Centred(span.x, span.x.size() * to.width() / from.width()),
            Centred(span.y, span.y.size() * to.height() / from.height())};
}

QCPRange WithinLimit(QCPRange range, QCPRange limit) {
    if (limit.size() <= 0)
        return range;
    if (range.size() >= limit.size())
        return limit;
    // The range is smaller than the limit by now, so a shift to one end cannot pass the other:
    // 8..12 in 0..10 becomes 6..10.
    if (range.lower < limit.lower)
        return QCPRange(limit.lower, limit.lower + range.size());
    if (range.upper > limit.upper)
        return QCPRange(limit.upper - range.size(), limit.upper);
    return range;
}

} // namespace vkt
