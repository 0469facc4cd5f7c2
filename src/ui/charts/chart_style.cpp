/*
 * Translates the look of a series into QCustomPlot pens, brushes and scatter styles. DrawsLine and
 * DrawsMarkers decide whether there is anything to draw, and LinePen, MarkerReach and MarkerStyle
 * ask them first, so the three agree on what a series shows.
 */
#include "ui/charts/chart_style.h"

#include <algorithm>

namespace vkt {

QColor ToQColor(Colour colour) {
    // The colour holds red in its highest byte: 0xFF8000 gives red 255, green 128, blue 0.
    return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

bool DrawsLine(SeriesKind kind, const LineLook& line) {
    return kind != SeriesKind::Points && kind != SeriesKind::ErrorBars &&
           line.style != LineStyle::None;
}

bool DrawsMarkers(const SeriesLook& look) {
    return (look.kind == SeriesKind::Points || look.kind == SeriesKind::LineWithMarkers) &&
           look.marker.shape != MarkerShape::None;
}

QPen LinePen(const SeriesLook& look) {
    if (!DrawsLine(look.kind, look.line))
        return Qt::NoPen;
    QPen pen(ToQColor(look.colour));
    // A width of 0 or less is drawn one pixel wide.
    pen.setWidth(std::max(1, look.line.width));
    switch (look.line.style) {
    case LineStyle::Dotted:
        pen.setStyle(Qt::DotLine);
        break;
    case LineStyle::Dashed:
        pen.setStyle(Qt::DashLine);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    return pen;
}

namespace {

// A rectangle of the marker's own half-width and half-height, for the markers that
// are not square (1 wide x 2 high, 2 wide x 1 high).
QPainterPath RectanglePath(const MarkerLook& marker) {
    QPainterPath path;
    // Half sizes 1 and 2 give a rectangle from (-1, -2), 3 wide and 5 high: the extra 1 is the
    // centre pixel.
    path.addRect(QRectF(-marker.halfWidth, -marker.halfHeight, 2.0 * marker.halfWidth + 1,
                        2.0 * marker.halfHeight + 1));
    return path;
}

QCPScatterStyle::ScatterShape ShapeOf(MarkerShape shape) {
    switch (shape) {
    case MarkerShape::Circle:
        return QCPScatterStyle::ssCircle;
    case MarkerShape::Diamond:
        return QCPScatterStyle::ssDiamond;
    default:
        return QCPScatterStyle::ssSquare;
    }
}

} // namespace

int MarkerReach(const SeriesLook& look) {
    if (!DrawsMarkers(look))
        return 0;
    return std::max(look.marker.halfWidth, look.marker.halfHeight) + 1;
}

QCPScatterStyle MarkerStyle(const SeriesLook& look, Colour colour) {
    if (!DrawsMarkers(look))
        return QCPScatterStyle(QCPScatterStyle::ssNone);
    const MarkerLook& marker = look.marker;
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
    if (marker.hollow) {
        pen = QPen(ToQColor(marker.outline.value_or(colour)));
    } else {
        // The marker's own fill applies only in the series colour; a point with a colour of its
        // own is filled with that.
        brush = QBrush(ToQColor(marker.fill && colour == look.colour ? *marker.fill : colour));
        if (marker.outline)
            pen = QPen(ToQColor(*marker.outline));
    }
    QCPScatterStyle style;
    if (marker.shape == MarkerShape::Square && marker.halfWidth != marker.halfHeight) {
        // A custom path is drawn scaled by size / 6.
        style = QCPScatterStyle(RectanglePath(marker), pen, brush, 6);
    } else {
        // A half size of 3 gives 7: three pixels on both sides of the centre one.
        const double size = 2.0 * std::max(marker.halfWidth, marker.halfHeight) + 1;
        style = QCPScatterStyle(ShapeOf(marker.shape), size);
    }
    // An explicit pen, also when it is none: otherwise the line's pen outlines it.
    style.setPen(pen);
    style.setBrush(brush);
    return style;
}

QBrush BackgroundBrush(const BackgroundGradient& gradient) {
    // In object coordinates y runs downwards from 0 to 1, so a gradient from the bottom starts at
    // y = 1.
    QLinearGradient linear = gradient.direction == GradientDirection::BottomToTop
                                 ? QLinearGradient(0, 1, 0, 0)
                                 : QLinearGradient(0, 0, 1, 0);
    linear.setCoordinateMode(QGradient::ObjectMode);
    linear.setColorAt(0, ToQColor(gradient.start));
    linear.setColorAt(1, ToQColor(gradient.end));
    return QBrush(linear);
}

} // namespace vkt
