#include "ui/diagram/wind_barb_drawing.h"

#include <QPainter>
#include <QPolygonF>

namespace vkt {

void DrawBarb(QPainter& painter, QPointF base, double direction, double speed) {
    const BarbShape shape = ShapeOf(direction, speed);
    const auto at = [base](PixelPoint offset) { return base + QPointF(offset.x, offset.y); };
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (shape.Calm())
        painter.drawEllipse(base, CalmRadius, CalmRadius);
    for (const auto& line : shape.lines)
        painter.drawLine(at(line[0]), at(line[1]));
    painter.setBrush(painter.pen().color());
    for (const auto& pennant : shape.pennants)
        painter.drawPolygon(QPolygonF{at(pennant[0]), at(pennant[1]), at(pennant[2])});
    painter.restore();
}

} // namespace vkt
