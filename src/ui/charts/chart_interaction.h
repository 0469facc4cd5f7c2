// The mouse on the 2D charts: a rectangle dragged with the left button zooms (dragged
// to the left it undoes the zoom), the wheel zooms around the mouse, the right or
// middle button drags the view; the right click on a raw temperature point or its
// deviation draws the tolerance bars or the tropopause mark and starts no zoom or
// drag; any other right click asks for the chart's context menu. On ChrtCRD the two
// custom axes follow the zoom rectangle (ChrtCRDZoom) and its undo (ChrtCRDUndoZoom).
// While the mouse moves, the chart's cross-hair (drawn without redrawing the chart) and
// the values of the axes under the mouse are shown, again after every zoom. A zoom out
// or a drag stays inside the automatic range of the data (or the fixed range of the
// axis). The tooltip of a labelled point ("?!") names its values.
#pragma once

#include "charts/series_catalogue.h"
#include "charts/temperature_tolerance.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QHelpEvent;
class QWidget;
class QMouseEvent;
class QWheelEvent;

namespace vkt {

class ChartWidget;

// The point of the series nearest to the position within tolerance pixels (null
// points left out); -1 when none.
int PointAt(const ChartWidget& chart, const ChartSeries& series, QPointF position,
            double tolerance);

// "T, °C: -12.5   H, км: 3.25": the visible axes of the chart at the position.
QString AxisValuesAt(const ChartWidget& chart, QPointF position);

// The tooltip of a labelled point: its label and its values, "?!  T, °C: -48.2   H/1000,
// гпм: 9.87".
QString LabelledPointTip(const ChartWidget& chart, const ChartSeries& series, const QString& label,
                         double x, double y);

class ChartInteraction : public QObject {
    Q_OBJECT
public:
    ChartInteraction(ChartWidget& chart, const SeriesCatalogue& catalogue);

    ChartWidget& Chart() const { return chart_; }
    // Whether the operator's zoom or drag is shown (cleared by any rescale).
    bool Zoomed() const { return zoomed_; }
    // Where the mouse was last pressed or double-clicked on the chart.
    QPoint LastPressPosition() const { return pressPosition_; }

    // Zooms to the pixel rectangle from start to end (the left button's drag).
    void ZoomRectangle(QPoint start, QPoint end);
    // Automatic ranges again on every axis, the custom axes included.
    void UndoZoom();
    // Redraws the chart from the model; a zoom the operator made stays.
    void SyncKeepingZoom();

signals:
    // A right click on a point of a series with a click action (rawTH, dTH).
    void PointClicked(const std::string& series, int index, vkt::ClickModifiers modifiers);
    // A right click anywhere else.
    void ContextMenuRequested(QPoint globalPosition);
    void AxisValuesChanged(const QString& text);
    // The operator undid the zoom (automatic ranges again).
    void ZoomUndone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MousePress(QMouseEvent& event);
    bool MouseMove(QMouseEvent& event);
    bool MouseRelease(QMouseEvent& event);
    bool ShowLabelledPointTip(const QHelpEvent& event);
    // The axis values under the mouse again, after the ranges changed under it.
    void ShowAxisValues();
    void WheelZoom(QWheelEvent& event);
    void Drag(QPoint from, QPoint to);
    bool RightClick(QMouseEvent& event);
    void ChrtCRDZoom(int startRow, int endRow);
    void ChrtCRDUndoZoom();
    void ShowCrossHair(QPointF position);
    void HideCrossHair();
    void ChangeRanges(const std::function<void()>& change);

    ChartWidget& chart_;
    // Where the mouse's events arrive; known apart from the chart, which a plot being
    // destroyed with it must not be asked for.
    QWidget& surface_;
    const SeriesCatalogue& catalogue_;
    QPoint pressPosition_;
    QPoint dragPosition_;
    std::optional<QPointF> mousePosition_; // over the chart; none when it left
    bool dragging_ = false;
    bool rightPressed_ = false;
    bool zoomed_ = false;
    bool changingRanges_ = false;
};

} // namespace vkt
