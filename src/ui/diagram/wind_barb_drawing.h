// One wind barb drawn with QPainter, for the diagram's column of barbs and the archive's
// time-height section alike.
#pragma once

#include <QPointF>

class QPainter;

namespace vkt {

// The staff's length in pixels.
inline constexpr double BarbLength = 24;

// The staff points from base to where the wind comes from (direction in degrees), the
// feathers stand on its clockwise side, pennants first from the staff's end; a calm is
// a small circle. In the painter's pen.
void DrawBarb(QPainter& painter, QPointF base, double direction, double speed);

} // namespace vkt
