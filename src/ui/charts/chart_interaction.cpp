/*
 * Turns the mouse events of the chart's surface into zooms, drags, clicks and axis read-outs. An
 * event filter sees them first: the left button is let through, so that the chart draws its own
 * zoom rectangle and reports the end back, while the wheel and the other buttons are handled and
 * stopped here. Every zoom and drag changes the axes inside ChangeRanges, which confines them,
 * redraws and marks the view as the operator's. A range change from anywhere else clears that
 * mark, and SyncKeepingZoom relies on it to decide whether the old ranges return after a redraw
 * from the model.
 */
#include "ui/charts/chart_interaction.h"

#include "charts/custom_axis_zoom.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/day_time_ticker.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vkt {
namespace {

// Compared with > against the horizontal plus vertical distance: 3 pixels still make a click, 4 a
// drag.
constexpr int kDragThreshold = 3;     // pixels before a press becomes a drag
constexpr double kPointTolerance = 5; // pixels around a point that count as on it
constexpr double kWheelStep = 0.85;   // range factor per notch, towards the mouse

ClickModifiers ModifiersOf(Qt::KeyboardModifiers keys) {
    return {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier),
            keys.testFlag(Qt::ControlModifier)};
}

// A custom axis for which the chart answers with its left axis counts as absent and gives null, so
// the left axis is not zoomed in its place.
QCPAxis* CustomAxis(const ChartWidget& chart, AxisId id) {
    QCPAxis* axis = chart.AxisOf(id);
    return axis != chart.AxisOf(AxisId::Left) ? axis : nullptr;
}

VerticalAxisScale ScaleOf(const QCPAxis& axis) {
    // As the axis maps values: height() rows up from bottom().
    const QRect area = axis.axisRect()->rect();
    // QRect::bottom() is the last row inside, so for a top of 10 and a height of 200 it is 209,
    // and the upper end of the range lies at row 9, one above the top.
    return {static_cast<double>(area.bottom()), static_cast<double>(area.bottom() - area.height()),
            axis.range().lower, axis.range().upper};
}

// A time-of-day axis (the TD periods) shows the time as its labels do, "h:n:s".
QString AxisValue(const QCPAxis& axis, double pixel) {
    const QString untitled =
        axis.orientation() == Qt::Horizontal ? QStringLiteral("X") : QStringLiteral("Y");
    const QString title = axis.label().isEmpty() ? untitled : axis.label();
    const double value = axis.pixelToCoord(pixel);
    const bool timeOfDay = axis.ticker().dynamicCast<DayTimeTicker>() != nullptr;
    return title + QStringLiteral(": ") +
           (timeOfDay ? DayTimeTicker::Label(value) : QString::number(value, 'g', 5));
}

} // namespace

// Distances are measured in pixels, because the two axes have different units and scales. A point
// exactly at the tolerance counts, and of equally near points the last wins: distances 4, 3, 3
// give index 2. A missing axis gives -1.
int PointAt(const ChartWidget& chart, const ChartSeries& series, QPointF position,
            double tolerance) {
    const QCPAxis* key = chart.AxisOf(series.HorizontalAxis());
    const QCPAxis* value = chart.AxisOf(series.VerticalAxis());
    if (!key || !value)
        return -1;
    int nearest = -1;
    double best = tolerance;
    for (int i = 0; i < series.Count(); ++i) {
        if (series.IsNull(i))
            continue;
        const double dx = key->coordToPixel(series.XValue(i)) - position.x();
        const double dy = value->coordToPixel(series.YValue(i)) - position.y();
        const double distance = std::hypot(dx, dy);
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

QString AxisValuesAt(const ChartWidget& chart, QPointF position) {
    QStringList values;
    for (int i = 0; i < AxisCount; ++i) {
        const QCPAxis* axis = chart.AxisOf(static_cast<AxisId>(i));
        // A custom axis that is really the left one is skipped, or the left value would appear
        // twice.
        if (!axis || !axis->visible() ||
            (i >= static_cast<int>(AxisId::Custom0) && axis == chart.AxisOf(AxisId::Left)))
            continue;
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        values << AxisValue(*axis, horizontal ? position.x() : position.y());
    }
    return values.join(QStringLiteral("   "));
}

QString LabelledPointTip(const ChartWidget& chart, const ChartSeries& series, const QString& label,
                         double x, double y) {
    const QCPAxis* key = chart.AxisOf(series.HorizontalAxis());
    const QCPAxis* value = chart.AxisOf(series.VerticalAxis());
    // The values go to pixels and back only so that AxisValue can format them like the read-out
    // under the mouse. Both axes of the series must exist, as they are not checked here.
    return label + QStringLiteral("  ") + AxisValue(*key, key->coordToPixel(x)) +
           QStringLiteral("   ") + AxisValue(*value, value->coordToPixel(y));
}

ChartInteraction::ChartInteraction(ChartWidget& chart, const SeriesCatalogue& catalogue)
    : QObject(&chart), chart_(chart), surface_(chart.Surface()), catalogue_(catalogue) {
    chart_.EnableZoomRectangle();
    // Without tracking, Qt sends moves only while a button is held, and the cross-hair would not
    // follow the free mouse.
    surface_.setMouseTracking(true);
    surface_.installEventFilter(this);
    // The signal brings only the end of the rectangle; its start is the press the event filter
    // recorded on the way.
    connect(&chart_, &ChartWidget::ZoomRectangleDrawn, this,
            [this](QPoint end) { ZoomRectangle(pressPosition_, end); });
    for (QCPAxis* axis : chart_.Axes())
        connect(axis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] {
            if (!changingRanges_)
                zoomed_ = false; // rescaled to the data by the chart itself
        });
}

// Confining must happen while changingRanges_ is still set, because its corrections also emit
// rangeChanged and would count as a rescale by the chart. The axis values are sent again at the
// end, since the ranges moved under a mouse that may be standing still.
void ChartInteraction::ChangeRanges(const std::function<void()>& change) {
    changingRanges_ = true;
    change();
    chart_.ConfineRanges();
    changingRanges_ = false;
    zoomed_ = true;
    chart_.Replot();
    ShowAxisValues();
}

void ChartInteraction::ShowAxisValues() {
    if (mousePosition_ && chart_.PlotRect()->rect().contains(mousePosition_->toPoint()))
        emit AxisValuesChanged(AxisValuesAt(chart_, *mousePosition_));
}

bool ChartInteraction::ShowLabelledPointTip(const QHelpEvent& event) {
    const auto point = chart_.LabelledPointAt(event.pos(), kPointTolerance);
    if (!point)
        return false; // the chart's hint
    QToolTip::showText(event.globalPos(),
                       LabelledPointTip(chart_, *point->series, point->label, point->x, point->y),
                       &surface_);
    return true;
}

bool ChartInteraction::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &surface_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return MousePress(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonDblClick:
        // The second press of a double click arrives as this event, not as a press. rightPressed_
        // stays false, so the release that follows a right double click is not taken for another
        // click.
        pressPosition_ = static_cast<QMouseEvent*>(event)->pos();
        return false;
    case QEvent::MouseMove:
        return MouseMove(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return MouseRelease(static_cast<QMouseEvent&>(*event));
    case QEvent::Wheel:
        mousePosition_ = static_cast<QWheelEvent*>(event)->position();
        WheelZoom(static_cast<QWheelEvent&>(*event));
        // Stopped even when the wheel did not turn vertically, so the chart's own wheel handling
        // never joins in.
        return true;
    case QEvent::ToolTip:
        return ShowLabelledPointTip(static_cast<QHelpEvent&>(*event));
    case QEvent::Leave:
        mousePosition_.reset();
        HideCrossHair();
        return false;
    default:
        return false;
    }
}

bool ChartInteraction::MousePress(QMouseEvent& event) {
    pressPosition_ = event.pos();
    dragPosition_ = event.pos();
    dragging_ = false;
    if (event.button() == Qt::LeftButton)
        return false; // the chart's own zoom rectangle
    rightPressed_ = event.button() == Qt::RightButton;
    return true;
}

bool ChartInteraction::MouseMove(QMouseEvent& event) {
    mousePosition_ = event.position();
    ShowCrossHair(event.position());
    const bool dragButton = event.buttons() & (Qt::RightButton | Qt::MiddleButton);
    // Moves with the left button or none go on to the chart, which needs them for its zoom
    // rectangle.
    if (!dragButton)
        return false;
    if (!dragging_ && (event.pos() - pressPosition_).manhattanLength() > kDragThreshold)
        dragging_ = true;
    if (dragging_) {
        // dragPosition_ is still the press position on the first step, so the pixels spent on
        // reaching the threshold are caught up; later steps cover only the way since the last
        // move.
        Drag(dragPosition_, event.pos());
        dragPosition_ = event.pos();
    }
    return true;
}

bool ChartInteraction::MouseRelease(QMouseEvent& event) {
    if (event.button() == Qt::LeftButton)
        return false;
    const bool click = event.button() == Qt::RightButton && rightPressed_ && !dragging_;
    rightPressed_ = false;
    dragging_ = false;
    // The menu is requested only when RightClick found no point, so one click never does both.
    if (click && !RightClick(event))
        emit ContextMenuRequested(event.globalPosition().toPoint());
    return true;
}

bool ChartInteraction::RightClick(QMouseEvent& event) {
    for (const ChartSeries* series : catalogue_.SeriesOfChart(chart_.Chart())) {
        if (!series->Look().clickAction)
            continue;
        // The first series with a point in reach wins, in the catalogue's order, even if a later
        // series has a nearer one.
        const int index = PointAt(chart_, *series, event.position(), kPointTolerance);
        if (index >= 0) {
            emit PointClicked(series->Name(), index, ModifiersOf(event.modifiers()));
            return true;
        }
    }
    return false;
}

void ChartInteraction::Drag(QPoint from, QPoint to) {
    ChangeRanges([&] {
        for (QCPAxis* axis : chart_.AxesWithPoints()) {
            const bool horizontal = axis->orientation() == Qt::Horizontal;
            const double a = axis->pixelToCoord(horizontal ? from.x() : from.y());
            const double b = axis->pixelToCoord(horizontal ? to.x() : to.y());
            // Moving by a - b keeps the grabbed value under the mouse: on a range of 0 to 100, a
            // drag from 50 to 60 gives -10 to 90, before the ranges are confined.
            axis->moveRange(a - b);
        }
    });
}

void ChartInteraction::WheelZoom(QWheelEvent& event) {
    // Qt reports 120 for one notch of a common wheel; finer devices give fractions, which pow
    // turns into smaller steps.
    const double notches = event.angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    const double factor = std::pow(kWheelStep, notches);
    const QPointF at = event.position();
    ChangeRanges([&] {
        for (QCPAxis* axis : chart_.AxesWithPoints()) {
            const bool horizontal = axis->orientation() == Qt::Horizontal;
            // The value under the mouse stays in place: one notch at 20 on a range of 0 to 100
            // gives 3 to 88. A notch back uses 1 / 0.85, about 1.18.
            axis->scaleRange(factor, axis->pixelToCoord(horizontal ? at.x() : at.y()));
        }
    });
}

void ChartInteraction::ZoomRectangle(QPoint start, QPoint end) {
    if (end.x() < start.x()) {
        UndoZoom(); // a rectangle dragged to the left undoes the zoom
        return;
    }
    const std::vector<QCPAxis*> shown = chart_.AxesWithPoints();
    const auto zoomed = [&](QCPAxis* axis) {
        return std::find(shown.begin(), shown.end(), axis) != shown.end();
    };
    ChangeRanges([&] {
        if (chart_.Chart() == ChartId::ChrtCRD)
            ChrtCRDZoom(start.y(), end.y());
        for (AxisId id : {AxisId::Bottom, AxisId::Top, AxisId::Left, AxisId::Right}) {
            QCPAxis* axis = chart_.AxisOf(id);
            if (!zoomed(axis))
                continue;
            const bool horizontal = axis->orientation() == Qt::Horizontal;
            const double a = axis->pixelToCoord(horizontal ? start.x() : start.y());
            const double b = axis->pixelToCoord(horizontal ? end.x() : end.y());
            // Rows grow downwards while values grow upwards, and the rectangle may be drawn up or
            // down, so the two ends are put in order first.
            axis->setRange(std::min(a, b), std::max(a, b));
        }
    });
}

// Custom axis 1 (El) first, then custom axis 0 (Z), each from its own scale as the
// rectangle was drawn over it.
void ChartInteraction::ChrtCRDZoom(int startRow, int endRow) {
    for (AxisId id : {AxisId::Custom1, AxisId::Custom0}) {
        QCPAxis* axis = CustomAxis(chart_, id);
        const std::vector<QCPAxis*> shown = chart_.AxesWithPoints();
        if (!axis || std::find(shown.begin(), shown.end(), axis) == shown.end())
            continue;
        const AxisRange band = ZoomBand(ScaleOf(*axis), startRow, endRow);
        axis->setRange(band.minimum, band.maximum);
    }
}

void ChartInteraction::ChrtCRDUndoZoom() {
    // The chart's undo rescales every axis from the data, the custom ones included.
    chart_.UndoZoom();
}

void ChartInteraction::UndoZoom() {
    if (chart_.Chart() == ChartId::ChrtCRD)
        ChrtCRDUndoZoom();
    else
        chart_.UndoZoom();
    // Cleared explicitly, because an undo that leaves every range as it was need not emit
    // rangeChanged. It precedes ZoomUndone, so listeners already find Zoomed() false.
    zoomed_ = false;
    ShowAxisValues();
    emit ZoomUndone();
}

void ChartInteraction::SyncKeepingZoom() {
    // The mark and the ranges are copied before Sync, whose rescaling clears the one and replaces
    // the others.
    const bool keep = zoomed_;
    std::vector<std::pair<QCPAxis*, QCPRange>> shown;
    for (QCPAxis* axis : chart_.Axes())
        shown.emplace_back(axis, axis->range());
    if (!chart_.Sync() || !keep)
        return;
    // Going through ChangeRanges sets the mark again and confines the old ranges to what the new
    // data allows.
    ChangeRanges([&] {
        for (const auto& [axis, range] : shown)
            axis->setRange(range);
    });
}

void ChartInteraction::ShowCrossHair(QPointF position) {
    if (!chart_.ShowCrossHair(position)) {
        HideCrossHair();
        return;
    }
    emit AxisValuesChanged(AxisValuesAt(chart_, position));
}

void ChartInteraction::HideCrossHair() {
    // The empty text clears the read-out of the axis values.
    if (chart_.HideCrossHair())
        emit AxisValuesChanged(QString());
}

} // namespace vkt
