// "Копировать данные" of a chart's context menu: the points of the chart's series inside
// the axis ranges shown now, as tab-separated text for a spreadsheet.
#pragma once

#include "charts/series_catalogue.h"

#include <QString>

namespace vkt {

class ChartWidget;

// The value in the shortest decimal form that reads back to the same single-precision
// float (the series hold what the files give in single precision: 4.65, never
// 4.650000095); "." as decimal separator, an exponent only where it is shorter.
QString ShortestFloatText(double value);

// "Серия<TAB><x axis title><TAB><y axis title>" heading the lines "series<TAB>x<TAB>y" of
// the series drawn against those axes (the titles carry the units; an axis without a
// title is headed "X" or "Y"); a new heading before a series drawn against other axes.
// Null points and points outside the shown ranges are left out.
QString VisibleData(const ChartWidget& chart, const SeriesCatalogue& catalogue);

} // namespace vkt
