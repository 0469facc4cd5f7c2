// The series model's look in QCustomPlot's terms: colours, pens, markers, gradients.
#pragma once

#include "charts/chart_definition.h"
#include "charts/series_look.h"

#include <qcustomplot.h>

namespace vkt {

QColor ToQColor(Colour colour);

// The pen of the connecting line; Qt::NoPen when the series draws no line.
QPen LinePen(const SeriesLook& look);
bool DrawsLine(SeriesKind kind, const LineLook& line);
bool DrawsMarkers(const SeriesLook& look);

// The marker of every point, drawn in the given colour (the series colour, or a
// point's own colour).
QCPScatterStyle MarkerStyle(const SeriesLook& look, Colour colour);
// Half the larger side of the marker in pixels, for inflated margins.
int MarkerReach(const SeriesLook& look);

// The chart background, in coordinates relative to the painted rectangle.
QBrush BackgroundBrush(const BackgroundGradient& gradient);

} // namespace vkt
