// One wind barb drawn with QPainter, for the diagram's column of barbs and the archive's
// time-height section alike.
#pragma once

#include "diagram/wind_barbs.h"

#include <QPointF>

class QPainter;

namespace vkt {

// The barb of `ShapeOf` drawn at base, in the painter's pen (pennants filled with it).
void DrawBarb(QPainter& painter, QPointF base, double direction, double speed);

} // namespace vkt
