// The climate of a calendar month over the aerological diagram: the mean temperature and
// dew point of the standard surfaces with their bands of one standard deviation either
// side, and the mean first tropopause as a dashed isobar with its label.
#pragma once

#ifndef Q_MOC_RUN
#include "archive/climatology.h"
#include "diagram/diagram_projection.h"
#include "diagram/diagram_view.h"
#endif

class QPainter;

namespace vkt {

void PaintClimateBands(QPainter& painter, DiagramProjection projection, const DiagramView& view,
                       const MonthClimate& month);

} // namespace vkt
