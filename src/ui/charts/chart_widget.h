// One chart of the main window, drawn from the series model: the axes, background,
// legend and hint of its definition and every series attached to it. Sync() redraws
// only when a series changed (its revision or point count) or the series attached to
// the chart changed; the widget never writes to the model.
//
// The chart owns the QCustomPlot it draws on. The window, the editor and the mouse
// go through the chart: the curve of a series, the axis of an AxisId, the title and
// footer, the look as the model now holds it, zoom and undo, the part under the mouse
// and pictures at any size.
//
// Insertion-ordered lines become QCPCurve (points connected in the order added, so a
// profile or a track that turns back is drawn as measured); series sorted by x and
// series of markers alone become QCPGraph (adaptive sampling keeps long telemetry and
// raw profiles fast); error bars a QCPErrorBars on an invisible graph.
#pragma once

#include "charts/series_catalogue.h"
#include "ui/charts/chart_part.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The chart draws on QCustomPlot; its types appear here by name only, so that the
// window's units that use a chart do not compile the plot library's header.
class QCPAbstractPlottable;
class QCPAxis;
class QCPAxisRect;
class QCPGraph;
class QCPLegend;
class QCPPainter;
class QCPRange;
class QCPTextElement;
class QCustomPlot;

namespace vkt {

class ChartPlot;
class CrossHair;
class LabelPlaces;
class PointDecorations;
struct PlotSpan;

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    ChartWidget(const SeriesCatalogue& catalogue, ChartId chart, QWidget* parent = nullptr);
    // The point decorations go before the label places they share.
    ~ChartWidget() override;

    ChartId Chart() const { return chart_; }
    const ChartDefinition& Definition() const { return catalogue_.Chart(chart_); }

    // Brings the drawing up to the model; true when the chart was redrawn. A chart on a
    // hidden page of a shown window does so when its page is shown. Axes that the
    // operator zoomed keep their range, unless undoZoom asks for automatic ranges again.
    bool Sync(bool undoZoom = false);
    // Automatic ranges again on every axis (fixed ends of the definition stay fixed).
    void UndoZoom();
    // Whether the x values of an axis with time-of-day labels are times of day (a TD
    // period file) or plain numbers (a CD file).
    void SetTimeOfDayLabels(bool on) { timeOfDay_ = on; }
    // Forgets every series (before the run-time series are freed); the next Sync takes
    // them again.
    void Detach();
    // Draws again what the chart holds, after its ranges or its look changed.
    void Replot();

    // Draws the chart as its page shows it at the given size, with the footer line
    // below the plot when one is given. A chart on a hidden page takes its points for
    // the drawing and gives them back; what the screen shows does not change.
    void Render(QCPPainter& painter, QSize size, const QString& footer = {});

    // The title above the plot or the footer below it; an empty text takes the line
    // away, leaving no empty band.
    enum class TextPlace { Title, Footer };
    void SetText(TextPlace place, const QString& text);

    // The legend lists the series of the legend that hold points, in the corner of the
    // plot that covers the fewest of them; without any such series it is not shown.
    void ShowLegend();
    const QCPLegend& Legend() const;

    // The look as the model now holds it, after the chart editor changed it: the
    // background, the legend's box and frame and the right margin of the definition;
    // the colour, line and markers of a series; the visibility, title, grid and, when
    // recoloured, the colour of an axis.
    void ApplyChartLook();
    void ApplySeriesLook(const ChartSeries& series);
    void ApplyAxisLook(AxisId id, bool recoloured);
    // The plot area's colour (not kept in the model).
    void SetPlotAreaColour(Colour colour);
    // A series left out of the drawing or drawn again; a series not on the chart is shown.
    void ShowSeries(const ChartSeries& series, bool shown);
    bool SeriesShown(const ChartSeries& series) const;

    // The height axis follows the leader's: zooming or dragging either one moves both.
    void FollowHeightOf(ChartWidget& leader);
    // The range an axis takes from the data (with its fixed ends); a zoom out or a drag
    // stays inside it. No value for an axis without data or fixed ends.
    std::optional<QCPRange> AutomaticRange(AxisId id) const;
    // After the operator changed the ranges: each axis back inside its automatic range,
    // the equal scale of the trajectory kept.
    void ConfineRanges();
    // Every axis of the plot, and those of them that are visible and carry drawn points
    // (an axis without points has no range to zoom).
    std::vector<QCPAxis*> Axes() const;
    std::vector<QCPAxis*> AxesWithPoints() const;
    // The plot area, inside the axes.
    QCPAxisRect* PlotRect() const;
    // An item drawn over the plot (a mark of the window's), owned by the chart.
    template <class Item> Item* AddItem() { return new Item(ItemOwner()); }
    // A drag with the left button draws a rectangle, and ZoomRectangleDrawn tells where it
    // ended.
    void EnableZoomRectangle();

    // The widget that shows the chart and takes the mouse.
    QWidget& Surface() const;
    // The part of the chart under a pixel position, as the editor needs it.
    ChartPart PartAt(QPointF position) const;
    // The dashed lines through the mouse position; false when the position is outside
    // the plot area (Show) or when none were shown (Hide).
    bool ShowCrossHair(QPointF position);
    bool HideCrossHair();

    // The labelled point (a "?!" flag, a time of the track) drawn within tolerance
    // pixels of the position.
    struct LabelledPoint {
        const ChartSeries* series = nullptr;
        QString label;
        double x = 0;
        double y = 0;
    };
    std::optional<LabelledPoint> LabelledPointAt(QPointF position, double tolerance) const;

    // The axis that draws an AxisId; a custom axis the chart does not show is drawn on
    // the left axis; nullptr for an axis the chart has not.
    QCPAxis* AxisOf(AxisId id) const;

    // What the widget holds for a series of this chart (for the window tests): the
    // curve that draws it (nullptr when the series is not on this chart), the number of
    // points it draws (null points and breaks of the line included, other null points
    // left out; -1 when the series is not on this chart).
    QCPAbstractPlottable* Curve(const std::string& seriesName) const;
    int PlottedPoints(const std::string& seriesName) const;
    int DecoratedPoints(const std::string& seriesName) const;
    // Where the last drawing put the labels of a series.
    std::vector<QRect> DrawnLabels(const std::string& seriesName) const;

signals:
    void DoubleClicked(vkt::ChartId chart);
    void ZoomRectangleDrawn(QPoint end);

private:
    struct BoundSeries {
        const ChartSeries* series = nullptr;
        std::string name;
        std::uint64_t revision = 0;
        int count = -1;
        QCPAbstractPlottable* plottable = nullptr;
        QCPGraph* errorCarrier = nullptr; // error bars: the graph they stand on
        PointDecorations* decorations = nullptr;
    };

    class RenderScope;

    void SetUpPlot();
    QCustomPlot* ItemOwner() const;
    void CreateAxes();
    void ApplyAxes();
    bool AxisSettingsChanged();
    // Sync without the deferral of hidden charts and without the redraw.
    bool SyncNow(bool undoZoom);
    void Rebind(const std::vector<const ChartSeries*>& series);
    void Unbind();
    void CreatePlottable(BoundSeries& bound);
    void Style(const BoundSeries& bound);
    const BoundSeries* BoundTo(const std::string& seriesName) const;
    void Fill(BoundSeries& bound);
    void Rescale(bool undoZoom);
    void RescaleAxis(AxisId id, bool undoZoom);
    bool Zoomed(AxisId id) const;
    bool CarriesPoints(const QCPAxis* axis) const;
    // The points of an axis and the room their markers ask for (chart_widget.cpp).
    struct AxisExtent;
    const AxisExtent& ExtentOf(AxisId id) const;
    void ForgetExtents();
    std::optional<QCPRange> DataRange(AxisId id) const;
    void FitEqualScale(const PlotSpan& span);
    void KeepEqualScale(QSizeF before);
    void PlaceLegend();
    void PlotResized(QSizeF plotBefore);
    void showEvent(QShowEvent* event) override;
    // A hidden chart gives its paint buffer and its copy of the points back and takes
    // them again when shown.
    void hideEvent(QHideEvent* event) override;
    void ReleasePoints();
    // A chart on a page the shown window hides takes its points and draws them when it
    // is next shown: hidden pages cost neither time nor memory.
    bool Deferred() const;
    void Redraw();

    const SeriesCatalogue& catalogue_;
    ChartId chart_;
    ChartPlot* plot_;
    std::unique_ptr<CrossHair> crossHair_;
    QCPTextElement* title_ = nullptr;
    QCPTextElement* footer_ = nullptr;
    std::vector<QCPAxis*> axes_; // by AxisId; nullptr where the chart has none
    std::vector<BoundSeries> bound_;
    std::unique_ptr<LabelPlaces> labelPlaces_; // the point labels of every series, apart
    std::string axisSettings_;
    bool timeOfDay_ = false;
    bool redrawPending_ = false;
    bool syncPending_ = false;
    bool undoPending_ = false;
    bool pointsReleased_ = false;
    ChartWidget* heightLeader_ = nullptr;
    // The range each axis was last given from the data; another range shown is a zoom.
    std::vector<std::optional<QCPRange>> ownRanges_;
    mutable std::vector<AxisExtent> extents_;
};

} // namespace vkt
