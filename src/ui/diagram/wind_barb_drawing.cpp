#include "ui/diagram/wind_barb_drawing.h"

#include "diagram/wind_barbs.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace vkt {

namespace {

constexpr double kFeatherLength = 9;
constexpr double kFeatherStep = 4;

} // namespace

void DrawBarb(QPainter& painter, QPointF base, double direction, double speed) {
    const BarbFeathers feathers = FeathersOf(speed);
    if (feathers.Calm()) {
        painter.drawEllipse(base, 3, 3);
        return;
    }
    const double angle = direction * std::numbers::pi / 180;
    const QPointF along(std::sin(angle), -std::cos(angle)); // toward the origin, screen y down
    const QPointF across(-along.y(), along.x());
    const QPointF feather = (across * 0.94 + along * 0.34) * kFeatherLength;
    painter.drawLine(base, base + along * BarbLength);
    double offset = BarbLength;
    painter.setBrush(painter.pen().color());
    for (int i = 0; i < feathers.pennants; ++i) {
        const QPointF root = base + along * offset;
        const QPointF next = base + along * (offset - kFeatherStep * 1.5);
        painter.drawPolygon(QPolygonF{root, root + across * kFeatherLength, next});
        offset -= kFeatherStep * 2;
    }
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < feathers.fullBarbs; ++i) {
        const QPointF root = base + along * offset;
        painter.drawLine(root, root + feather);
        offset -= kFeatherStep;
    }
    if (feathers.halfBarb) {
        if (offset == BarbLength)
            offset -= kFeatherStep; // a lone half barb stands off the staff's end
        const QPointF root = base + along * offset;
        painter.drawLine(root, root + feather * 0.5);
    }
}

} // namespace vkt
