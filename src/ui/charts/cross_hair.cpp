#include "ui/charts/cross_hair.h"

#include <qcustomplot.h>

namespace vkt {
namespace {

const QString kLayer = QStringLiteral("crossHair");

} // namespace

CrossHair::CrossHair(QCustomPlot& plot) : plot_(plot) {
    plot_.addLayer(kLayer, nullptr, QCustomPlot::limAbove);
    layer_ = plot_.layer(kLayer);
    layer_->setMode(QCPLayer::lmBuffered);
    vertical_ = new QCPItemStraightLine(&plot_);
    horizontal_ = new QCPItemStraightLine(&plot_);
    for (QCPItemStraightLine* line : {vertical_, horizontal_}) {
        line->setLayer(layer_);
        line->setPen(QPen(QColor(0x80, 0x80, 0x80), 0, Qt::DashLine));
        line->setSelectable(false);
        line->point1->setType(QCPItemPosition::ptAbsolute);
        line->point2->setType(QCPItemPosition::ptAbsolute);
    }
    layer_->setVisible(false);
}

bool CrossHair::Show(QPointF position) {
    const QRect area = plot_.axisRect()->rect();
    if (!area.contains(position.toPoint()))
        return false;
    vertical_->point1->setCoords(position.x(), area.top());
    vertical_->point2->setCoords(position.x(), area.bottom());
    horizontal_->point1->setCoords(area.left(), position.y());
    horizontal_->point2->setCoords(area.right(), position.y());
    layer_->setVisible(true);
    if (buffered_)
        layer_->replot();
    else
        plot_.replot(); // gives the layer a paint buffer of the chart's size
    return true;
}

bool CrossHair::Hide() {
    if (!layer_->visible())
        return false;
    layer_->setVisible(false);
    // A hidden chart may have given its paint buffers back; its next redraw shows it
    // without the cross-hair anyway.
    if (buffered_ && plot_.isVisible())
        layer_->replot();
    return true;
}

} // namespace vkt
