/*
 * Marks one height on the temperature chart with a dashed line and a label. Both items are created
 * once in the constructor and then only moved, shown or hidden by Show and Clear, each of which
 * replots the chart.
 */
#include "ui/charts/temp_level_mark.h"

#include "ui/charts/chart_widget.h"
#include <qcustomplot.h>

namespace vkt {

namespace {

const QColor MarkColour(0xC0, 0x00, 0xC0);
constexpr double LabelLeft = 0.01; // of the axis rect's width

} // namespace

TempLevelMark::TempLevelMark(ChartWidget& chart)
    : chart_(chart), line_(chart.AddItem<QCPItemStraightLine>()),
      label_(chart.AddItem<QCPItemText>()) {
    QCPAxis* temperature = chart.AxisOf(AxisId::Bottom);
    QCPAxis* height = chart.AxisOf(AxisId::Left);
    line_->setPen(QPen(MarkColour, 2, Qt::DashLine));
    line_->setSelectable(false);
    for (QCPItemPosition* point : {line_->point1, line_->point2})
        point->setAxes(temperature, height);
    label_->setColor(MarkColour);
    label_->setSelectable(false);
    label_->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label_->position->setAxes(temperature, height);
    label_->position->setAxisRect(chart.PlotRect());
    // Mixed coordinates: x is a share of the plot's width, so the label stays at the left edge
    // when the temperature axis is zoomed, while y follows the height axis.
    label_->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    label_->position->setTypeY(QCPItemPosition::ptPlotCoords);
    Clear();
}

void TempLevelMark::Show(double heightMetres, const QString& label) {
    heightKm_ = heightMetres / 1000;
    // A straight line item runs on endlessly through its two points, so the temperatures 0 and 1
    // only need to differ.
    line_->point1->setCoords(0, *heightKm_);
    line_->point2->setCoords(1, *heightKm_);
    label_->position->setCoords(LabelLeft, *heightKm_);
    label_->setText(label);
    line_->setVisible(true);
    label_->setVisible(true);
    chart_.Replot();
}

void TempLevelMark::Clear() {
    heightKm_.reset();
    line_->setVisible(false);
    label_->setVisible(false);
    chart_.Replot();
}

} // namespace vkt
