/*
 * Draws a month's climate over a diagram that is already painted, clipped to the frame of the view
 * it is given. For the dew point and then the temperature the surfaces become three pixel lines of
 * equal length, from which a filled band and the mean over it are painted; the tropopause comes
 * last and lies on top. The painter's state is saved first and restored at the end, so the clip,
 * pens and brushes set on the way do not reach the caller.
 */
#include "ui/diagram/climate_bands.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace vkt {

namespace {

QPointF PixelOf(DiagramProjection projection, const DiagramView& view, double p, double t) {
    const PixelPoint pixel = view.ToPixel(ToPlane(projection, {p, t}));
    return {pixel.x, pixel.y};
}

// The surfaces with a mean of the quantity, from the lowest up.
struct Profile {
    QPolygonF mean, low, high;
};

Profile ProfileOf(DiagramProjection projection, const DiagramView& view, const MonthClimate& month,
                  Statistic SurfaceClimate::*quantity) {
    Profile profile;
    for (const SurfaceClimate& surface : month.levels) {
        const Statistic& statistic = surface.*quantity;
        // A surface without a mean is left out of all three lines, so they keep the same length
        // and the mean line joins its neighbours straight across the gap.
        if (!statistic.mean)
            continue;
        // Without a deviation the band narrows to the mean at this surface instead of breaking.
        const double sd = statistic.sd.value_or(0);
        profile.mean << PixelOf(projection, view, surface.p, *statistic.mean);
        profile.low << PixelOf(projection, view, surface.p, *statistic.mean - sd);
        profile.high << PixelOf(projection, view, surface.p, *statistic.mean + sd);
    }
    return profile;
}

void PaintProfile(QPainter& painter, const Profile& profile, const QColor& colour) {
    if (profile.mean.size() < 2)
        return;
    QPolygonF band = profile.low;
    // The high side is added backwards, so that the outline goes up one side and comes down the
    // other; in the order of the low side it would cross itself.
    for (auto point = profile.high.rbegin(); point != profile.high.rend(); ++point)
        band << *point;
    QColor fill = colour;
    fill.setAlpha(60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2.2));
    painter.drawPolyline(profile.mean);
}

void PaintTropopause(QPainter& painter, DiagramProjection projection, const DiagramView& view,
                     const MonthClimate& month) {
    const auto& p = month.tropopause.p.mean;
    const auto& t = month.tropopause.t.mean;
    if (!p || !t)
        return;
    const PixelRect& frame = view.Frame();
    const QPointF at = PixelOf(projection, view, *p, *t);
    painter.setPen(QPen(QColor(0x40, 0x40, 0xA0), 1.4, Qt::DashLine));
    painter.drawLine(QPointF(frame.left, at.y()), QPointF(frame.Right(), at.y()));
    painter.drawText(QPointF(frame.left + 6, at.y() - 4),
                     QStringLiteral("Тропопауза %1 гПа").arg(*p, 0, 'f', 0));
}

} // namespace

void PaintClimateBands(QPainter& painter, DiagramProjection projection, const DiagramView& view,
                       const MonthClimate& month) {
    painter.save();
    const PixelRect& frame = view.Frame();
    painter.setClipRect(QRectF(frame.left, frame.top, frame.width, frame.height));
    painter.setRenderHint(QPainter::Antialiasing);
    PaintProfile(painter, ProfileOf(projection, view, month, &SurfaceClimate::td),
                 QColor(0x10, 0x80, 0x30));
    PaintProfile(painter, ProfileOf(projection, view, month, &SurfaceClimate::t),
                 QColor(0xC0, 0x20, 0x20));
    PaintTropopause(painter, projection, view, month);
    painter.restore();
}

} // namespace vkt
