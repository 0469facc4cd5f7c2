/*
 * Keeps a QCustomPlot in step with the series catalogue. Sync compares the axis settings, the list
 * of series and each series' revision and count with what was taken last, renews what differs,
 * then rescales and redraws. ownRanges_ holds the ranges the chart set itself; an axis showing
 * another range counts as zoomed and is left alone until the zoom is undone. On a hidden page work
 * is only noted in pending flags, which showEvent makes good. Render borrows the same plot for a
 * picture and puts the screen's state back.
 */
#include "ui/charts/chart_widget.h"
#include "ui/charts/series_caption_text.h"

#include "ui/charts/axis_ranges.h"
#include "ui/charts/chart_plot.h"
#include "ui/charts/chart_style.h"
#include "ui/charts/cross_hair.h"
#include "ui/charts/day_time_ticker.h"
#include "ui/charts/fitted_footer.h"
#include "ui/charts/point_decorations.h"

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace vkt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::size_t Index(AxisId id) {
    return static_cast<std::size_t>(id);
}

bool IsCustom(AxisId id) {
    return id == AxisId::Custom0 || id == AxisId::Custom1;
}

// The bottom and left axes draw their grid; the others only where a grid colour asks
// for one and only while they carry points (no second, unrelated grid).
bool GridWanted(const AxisDefinition& definition, bool carriesPoints) {
    const bool primaryAxis = definition.id == AxisId::Bottom || definition.id == AxisId::Left;
    return definition.visible && definition.grid &&
           (primaryAxis || (definition.gridColour.has_value() && carriesPoints));
}

constexpr double kDirectionJump = 180; // degrees between two points of a direction
constexpr int kLegendSamples = 2000;   // points counted for the place of the legend

// The points of a series as its curve takes them: a null point is a break of the line
// where the series asks for gaps at nulls, and is left out otherwise.
struct DrawnPoints {
    std::span<const double> x;
    std::span<const double> y;
    // Empty when no point is null; otherwise it needs an entry for each point, as IsNull reads it
    // by the point's index.
    std::span<const std::uint8_t> nulls;
    bool gaps = false;

    bool IsNull(std::size_t i) const { return !nulls.empty() && nulls[i] != 0; }
};

// A line in the order the points were added; a direction breaks where it crosses north.
void FillCurve(QCPCurve& curve, const DrawnPoints& points, bool breaksAcrossNorth) {
    QVector<QCPCurveData> data;
    data.reserve(static_cast<qsizetype>(points.x.size()));
    const auto append = [&data](double key, double value) {
        // The running count serves as the curve parameter, so the points stay in the order they
        // were added and a break takes a place of its own between them. This is also why the data
        // can be handed over below as already sorted.
        data.append(QCPCurveData(static_cast<double>(data.size()), key, value));
    };
    double previous = kNaN; // x of the point the line reached last; NaN after a gap
    for (std::size_t i = 0; i < points.x.size(); ++i) {
        if (points.IsNull(i)) {
            if (points.gaps)
                append(points.x[i], kNaN);
            previous = kNaN;
            continue;
        }
        // From 350 to 10 degrees the difference is 340, more than 180, so the line breaks instead
        // of crossing the whole chart; from 100 to 200 it is 100 and the line goes on.
        if (breaksAcrossNorth && std::fabs(points.x[i] - previous) > kDirectionJump)
            append(previous, kNaN); // false for NaN: no break after a gap
        append(points.x[i], points.y[i]);
        previous = points.x[i];
    }
    curve.data()->set(data, true);
}

// A null point kept as a gap gets NaN as its value, where QCPGraph interrupts the line. sorted
// promises that x already ascends; when it is false the container sorts the points itself.
void FillGraph(QCPGraph& graph, const DrawnPoints& points, bool sorted) {
    QVector<QCPGraphData> data;
    data.reserve(static_cast<qsizetype>(points.x.size()));
    for (std::size_t i = 0; i < points.x.size(); ++i)
        if (!points.IsNull(i) || points.gaps)
            data.append(QCPGraphData(points.x[i], points.IsNull(i) ? kNaN : points.y[i]));
    graph.data()->set(data, sorted);
}

// One error for each point the graph under the bars took.
void FillErrorBars(QCPErrorBars& bars, const DrawnPoints& points, std::span<const double> error) {
    QVector<double> errors;
    errors.reserve(static_cast<qsizetype>(points.x.size()));
    for (std::size_t i = 0; i < points.x.size(); ++i)
        if (!points.IsNull(i) || points.gaps)
            errors.append(error.empty() ? 0.0 : error[i]);
    bars.setData(errors);
}

// A custom axis stands positionPercent of the chart width away from its side: at 100 %
// an axis of the opposite (right) side ends on the left edge, one of the normal (left)
// side on the right edge.
QCPAxis::AxisType CustomAxisType(const AxisDefinition& axis) {
    // Exactly 50 % counts as crossed: an axis of the normal side stands left at 49 % and right at
    // 50 %, one of the opposite side the other way round.
    const bool fromLeft = axis.side == AxisSide::Normal;
    const bool crossed = axis.positionPercent >= 50;
    return fromLeft != crossed ? QCPAxis::atLeft : QCPAxis::atRight;
}

// A colour the definition leaves out keeps what the axis has now. The ticks take the colour of the
// line but not its dotted style.
void ApplyAxisColours(QCPAxis& axis, const AxisDefinition& definition) {
    QPen line = axis.basePen();
    if (definition.lineColour)
        line.setColor(ToQColor(*definition.lineColour));
    line.setStyle(definition.lineStyle == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    axis.setBasePen(line);
    QPen tick = axis.tickPen();
    tick.setColor(line.color());
    axis.setTickPen(tick);
    axis.setSubTickPen(tick);
    if (definition.labelColour)
        axis.setTickLabelColor(ToQColor(*definition.labelColour));
    if (definition.titleColour)
        axis.setLabelColor(ToQColor(*definition.titleColour));
}

void ApplyTicker(QCPAxis& axis, const AxisDefinition& definition, bool timeOfDay) {
    // Times of day come before a fixed step, and a step of 0 or less counts as none, which leaves
    // the choice of ticks to QCustomPlot.
    if (definition.labelFormat == AxisLabelFormat::DateTime && timeOfDay) {
        axis.setTicker(QSharedPointer<DayTimeTicker>::create());
    } else if (definition.step && *definition.step > 0) {
        auto fixed = QSharedPointer<QCPAxisTickerFixed>::create();
        fixed->setTickStep(*definition.step);
        // Without a scale strategy the step stays exactly as defined, however far the axis is
        // zoomed.
        fixed->setScaleStrategy(QCPAxisTickerFixed::ssNone);
        axis.setTicker(fixed);
    } else {
        axis.setTicker(QSharedPointer<QCPAxisTicker>::create());
    }
}

// The shadow of the legend box, drawn just below the legend.
class LegendShadow : public QCPLayerable {
public:
    LegendShadow(QCustomPlot* plot, QCPLegend* legend, QColor colour)
        : QCPLayerable(plot), legend_(legend), colour_(colour) {
        // The axes layer lies above the curves and below the legend's layer, so the shadow covers
        // the points but not the box. Its place is read from the legend at each drawing and so
        // follows it from corner to corner.
        setLayer(QStringLiteral("axes"));
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
        painter->setAntialiasing(false);
    }
    void draw(QCPPainter* painter) override {
        if (legend_->visible() && legend_->itemCount() > 0)
            painter->fillRect(legend_->outerRect().translated(kShadowOffset, kShadowOffset),
                              colour_);
    }

private:
    static constexpr int kShadowOffset = 3;
    QCPLegend* legend_;
    QColor colour_;
};

} // namespace

// The points of an axis: their range and the room their markers ask for, kept until the
// points change (a zoom asks for the automatic range at every step).
struct ChartWidget::AxisExtent {
    // False makes ExtentOf go through the series again; ForgetExtents resets it whenever points
    // are filled, released or unbound.
    bool current = false;
    // While this is false the range is just its default and says nothing about data.
    bool any = false;
    QCPRange range;
    // In pixels, the largest among the series that ask for inflated margins; 0 asks for no margin.
    int reach = 0;
};

ChartWidget::ChartWidget(const SeriesCatalogue& catalogue, ChartId chart, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue), chart_(chart), plot_(new ChartPlot(this)),
      axes_(AxisCount, nullptr), labelPlaces_(std::make_unique<LabelPlaces>()),
      ownRanges_(AxisCount), extents_(AxisCount) {
    setObjectName(QString::fromStdString(Definition().name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    // The chart's size until the layout first runs (when shown), as for a widget of its
    // own: a chart drawn before it is shown is not squeezed to a child's default size.
    plot_->setGeometry(rect());
    plot_->setViewport(plot_->rect());
    SetUpPlot();
    CreateAxes();
    ApplyChartLook();
    ApplyAxes();
    // The text AxisSettingsChanged builds starts with "t|" or "n|" and so never equals an empty
    // one: the first sync applies the axes again and rescales, even for a chart without series.
    axisSettings_.clear();
    crossHair_ = std::make_unique<CrossHair>(*plot_);
    connect(plot_, &QCustomPlot::mouseDoubleClick, this, [this] { emit DoubleClicked(chart_); });
    // The decorations of all series share one LabelPlaces. It is emptied before each replot so
    // that places taken in the last drawing do not count in the next.
    connect(plot_, &QCustomPlot::beforeReplot, this, [this] { labelPlaces_->Clear(); });
    connect(plot_, &QCustomPlot::afterReplot, this, [this] { crossHair_->Drawn(); });
    connect(plot_, &ChartPlot::Resized, this, &ChartWidget::PlotResized);
    // Nothing is ranged or drawn here; the flag makes showEvent rescale for the new size and draw
    // once the page is seen.
    connect(plot_, &ChartPlot::ResizedWhileHidden, this, [this] {
        redrawPending_ = true;
        crossHair_->Resized();
    });
}

ChartWidget::~ChartWidget() {
    // The decorations were given labelPlaces_, a member that is destroyed before QWidget deletes
    // the child plot. Unbinding here removes decorations and curves while both still exist.
    Unbind();
}

// What the chart's look does not change: the hint, the height, the legend's shadow and
// first corner, the plot area left to the background.
void ChartWidget::SetUpPlot() {
    // ShowLegend alone decides which curves are listed; otherwise each new graph would enter the
    // legend by itself.
    plot_->setAutoAddPlottableToLegend(false);
    plot_->setNoAntialiasingOnDrag(true);
    plot_->setPlottingHint(QCP::phCacheLabels, true);
    // One paint buffer for all layers.
    plot_->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    const ChartDefinition& definition = Definition();
    if (definition.hintShown && !definition.hint.empty())
        setToolTip(QString::fromStdString(definition.hint));
    if (definition.minimumHeight > 0)
        setMinimumHeight(definition.minimumHeight);
    plot_->axisRect()->setBackground(Qt::NoBrush);
    const LegendLook& look = definition.legend;
    plot_->legend->setVisible(false); // shown once a series of the legend holds points
    plot_->legend->setIconSize(look.symbolWidth, plot_->legend->iconSize().height());
    // The plot owns the shadow as its QObject parent, so no pointer is kept.
    if (look.visible)
        new LegendShadow(plot_, plot_->legend, ToQColor(look.shadow));
    // Inset 0 is the legend, in the plot's own inset layout; PlaceLegend moves it by the same
    // index.
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
}

void ChartWidget::ApplyChartLook() {
    const ChartDefinition& definition = Definition();
    plot_->setBackground(BackgroundBrush(definition.background));
    plot_->plotLayout()->setMargins(QMargins(0, 0, definition.rightMargin, 0));
    const LegendLook& look = definition.legend;
    plot_->legend->setBrush(ToQColor(look.box));
    plot_->legend->setBorderPen(QPen(ToQColor(look.frame)));
    ShowLegend();
}

void ChartWidget::SetPlotAreaColour(Colour colour) {
    plot_->axisRect()->setBackground(QBrush(ToQColor(colour)));
}

const QCPLegend& ChartWidget::Legend() const {
    return *plot_->legend;
}

QCPAxisRect* ChartWidget::PlotRect() const {
    return plot_->axisRect();
}

QCustomPlot* ChartWidget::ItemOwner() const {
    return plot_;
}

QWidget& ChartWidget::Surface() const {
    return *plot_;
}

std::vector<QCPAxis*> ChartWidget::Axes() const {
    const QList<QCPAxis*> axes = plot_->axisRect()->axes();
    return {axes.begin(), axes.end()};
}

void ChartWidget::Replot() {
    plot_->replot();
}

void ChartWidget::CreateAxes() {
    axes_[Index(AxisId::Bottom)] = plot_->xAxis;
    axes_[Index(AxisId::Top)] = plot_->xAxis2;
    axes_[Index(AxisId::Left)] = plot_->yAxis;
    axes_[Index(AxisId::Right)] = plot_->yAxis2;
    for (AxisId id : {AxisId::Custom0, AxisId::Custom1}) {
        const AxisDefinition& definition = Definition().Axis(id);
        // A custom axis that is hidden or has no title is not created. Its slot stays nullptr, and
        // AxisOf sends its series to the left axis instead.
        if (!definition.visible || definition.title.empty())
            continue;
        QCPAxis* axis = plot_->axisRect()->addAxis(CustomAxisType(definition));
        axis->grid()->setVisible(false);
        axes_[Index(id)] = axis;
    }
}

QCPAxis* ChartWidget::AxisOf(AxisId id) const {
    QCPAxis* axis = axes_[Index(id)];
    // The custom axes fall back to the left one, so that their series still have an axis to be
    // drawn on; for the other ids an empty slot gives nullptr.
    return axis ? axis : (IsCustom(id) ? plot_->yAxis : nullptr);
}

void ChartWidget::ApplyAxes() {
    for (int i = 0; i < AxisCount; ++i) {
        const auto id = static_cast<AxisId>(i);
        QCPAxis* axis = axes_[Index(id)];
        if (!axis)
            continue;
        const AxisDefinition& definition = Definition().Axis(id);
        axis->setVisible(definition.visible);
        axis->setTickLabels(true);
        axis->setLabel(definition.titleVisible ? QString::fromStdString(definition.title)
                                               : QString());
        ApplyAxisColours(*axis, definition);
        ApplyTicker(*axis, definition, timeOfDay_);
        // Whether the axis carries points depends on the series bound at this moment, so
        // RescaleAxis decides the grid again after they change.
        axis->grid()->setVisible(GridWanted(definition, CarriesPoints(axis)));
        if (definition.gridColour)
            axis->grid()->setPen(QPen(ToQColor(*definition.gridColour), 0, Qt::DotLine));
    }
}

// As the chart editor sets an axis: its title shown whatever the definition hides, its
// grid wherever asked for, and the colours of the definition once one was chosen.
void ChartWidget::ApplyAxisLook(AxisId id, bool recoloured) {
    QCPAxis* axis = axes_[Index(id)];
    if (!axis)
        return;
    const AxisDefinition& definition = Definition().Axis(id);
    axis->setVisible(definition.visible);
    axis->setLabel(QString::fromStdString(definition.title));
    if (recoloured)
        ApplyAxisColours(*axis, definition);
    axis->grid()->setVisible(definition.visible && definition.grid);
}

// Writes the settings that bear on ticks and ranges into one text and compares it with the last. A
// minimum of 10 without a maximum reads "10.000000a". The new text is stored at once, so a second
// call returns false: whoever gets true must apply the axes. Titles and colours are not part of
// it.
bool ChartWidget::AxisSettingsChanged() {
    std::string settings = timeOfDay_ ? "t|" : "n|";
    for (const AxisDefinition& axis : Definition().axes) {
        settings += std::to_string(static_cast<int>(axis.labelFormat)) + ';';
        settings += axis.fixedMinimum ? std::to_string(*axis.fixedMinimum) : "a";
        settings += axis.fixedMaximum ? std::to_string(*axis.fixedMaximum) : "a";
        settings += axis.step ? std::to_string(*axis.step) : "a";
        settings += axis.visible ? "v|" : "h|";
    }
    if (settings == axisSettings_)
        return false;
    axisSettings_ = std::move(settings);
    return true;
}

// True only when the window is shown and this chart's page is not. In a window not shown yet
// nothing is put off, so a chart can be filled and drawn before it first appears.
bool ChartWidget::Deferred() const {
    return plot_->OnHiddenPage();
}

// Returns true only when the chart was brought up to date and redrawn. A wish to undo the zoom is
// remembered over any number of calls on a hidden page and used up by the first one that runs.
bool ChartWidget::Sync(bool undoZoom) {
    undoPending_ = undoPending_ || undoZoom;
    syncPending_ = Deferred();
    if (syncPending_)
        return false;
    if (!SyncNow(std::exchange(undoPending_, false)))
        return false;
    Redraw();
    return true;
}

bool ChartWidget::SyncNow(bool undo) {
    bool changed = undo;
    // The axes come before the points: Fill asks the key axis whether it shows times of day, and
    // ApplyAxes is what gives it the DayTimeTicker.
    if (AxisSettingsChanged()) {
        ApplyAxes();
        changed = true;
    }
    const std::vector<const ChartSeries*> series = catalogue_.SeriesOfChart(chart_);
    // The same series in another order also count as a change, because the curves are created, and
    // so drawn, in the order of bound_.
    const bool sameSeries =
        series.size() == bound_.size() &&
        std::equal(series.begin(), series.end(), bound_.begin(),
                   [](const ChartSeries* s, const BoundSeries& b) { return s == b.series; });
    if (!sameSeries) {
        Rebind(series);
        changed = true;
    }
    for (BoundSeries& bound : bound_) {
        // ReleasePoints sets the count to -1, which no series has, so released points are taken
        // again even though the revision is still the same.
        if (bound.revision == bound.series->Revision() && bound.count == bound.series->Count())
            continue;
        Fill(bound);
        changed = true;
    }
    pointsReleased_ = false;
    if (!changed)
        return false;
    // The legend's entries are settled first, since Rescale lays the plot out with them and then
    // looks for the best corner.
    ShowLegend();
    Rescale(undo);
    return true;
}

void ChartWidget::UndoZoom() {
    Sync(true);
}

void ChartWidget::Redraw() {
    // On a hidden page only the flag is set; a redraw there would make the paint buffers anew that
    // were freed on hiding.
    redrawPending_ = Deferred();
    if (!redrawPending_)
        plot_->replot();
}

// Leaves the chart empty and holding no series, so that they can go away. The next Sync finds
// bound_ different from the catalogue's list and binds again if there is any series.
void ChartWidget::Detach() {
    Unbind();
    Redraw();
}

void ChartWidget::ForgetExtents() {
    for (AxisExtent& extent : extents_)
        extent.current = false;
}

void ChartWidget::Unbind() {
    ForgetExtents();
    // BoundSeries is copied by value and holds plain pointers, so it frees nothing by itself: the
    // decorations are deleted here, while the plot deletes the curves, graphs and error bars
    // together with their legend entries.
    for (BoundSeries& bound : bound_)
        delete bound.decorations;
    bound_.clear();
    plot_->clearPlottables();
}

void ChartWidget::Rebind(const std::vector<const ChartSeries*>& series) {
    Unbind();
    for (const ChartSeries* one : series) {
        BoundSeries bound;
        bound.series = one;
        bound.name = one->Name();
        CreatePlottable(bound);
        bound_.push_back(bound);
    }
}

void ChartWidget::CreatePlottable(BoundSeries& bound) {
    const SeriesLook& look = bound.series->Look();
    QCPAxis* key = AxisOf(look.horizontal);
    QCPAxis* value = AxisOf(look.vertical);
    if (look.kind == SeriesKind::ErrorBars) {
        // QCPErrorBars has no positions of its own and takes them from another plottable. This
        // graph draws neither line nor markers and is there only to hold the points.
        bound.errorCarrier = plot_->addGraph(key, value);
        bound.errorCarrier->setLineStyle(QCPGraph::lsNone);
        bound.errorCarrier->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        auto* bars = new QCPErrorBars(key, value);
        bars->setDataPlottable(bound.errorCarrier);
        // Errors along the key axis, so the bars lie along the horizontal axis of the series.
        bars->setErrorType(QCPErrorBars::etKeyError);
        bars->setWhiskerWidth(look.errorBar.barWidth);
        bars->setSymbolGap(0);
        bound.plottable = bars;
    } else if (look.order == PointOrder::SortedByX || look.kind == SeriesKind::Stairs ||
               !DrawsLine(look.kind, look.line)) {
        // Markers alone look the same in any order: the graph's adaptive sampling draws
        // a long raw profile fast and holds its points in less room.
        bound.plottable = plot_->addGraph(key, value);
    } else {
        // A line through points that may turn back in x needs a curve: a graph would put them in
        // the order of x. The plot takes ownership in the constructor, as it does for the error
        // bars above.
        bound.plottable = new QCPCurve(key, value);
    }
    bound.plottable->setAntialiased(false);
    bound.plottable->setAntialiasedScatters(false);
    bound.plottable->setName(CaptionOf(*bound.series));
    Style(bound);
    bound.decorations = new PointDecorations(plot_, key, value, *labelPlaces_);
}

// The colour, line and markers of the series' look on the curve that draws it.
void ChartWidget::Style(const BoundSeries& bound) {
    const SeriesLook& look = bound.series->Look();
    const bool line = DrawsLine(look.kind, look.line);
    const QCPScatterStyle markers = MarkerStyle(look, look.colour);
    if (auto* bars = qobject_cast<QCPErrorBars*>(bound.plottable)) {
        bars->setPen(QPen(ToQColor(look.colour), std::max(1, look.errorBar.penWidth)));
        return;
    }
    if (auto* graph = qobject_cast<QCPGraph*>(bound.plottable)) {
        graph->setLineStyle(look.kind == SeriesKind::Stairs ? QCPGraph::lsStepLeft
                            : line                          ? QCPGraph::lsLine
                                                            : QCPGraph::lsNone);
        graph->setScatterStyle(markers);
    } else if (auto* curve = qobject_cast<QCPCurve*>(bound.plottable)) {
        curve->setLineStyle(line ? QCPCurve::lsLine : QCPCurve::lsNone);
        curve->setScatterStyle(markers);
    }
    // A series of points alone keeps a pen in its colour although no line is drawn; its markers do
    // not depend on it, as MarkerStyle sets their pen and brush explicitly.
    bound.plottable->setPen(line ? LinePen(look) : QPen(ToQColor(look.colour)));
}

// The first series of that name, or nullptr. The pointer leads into bound_ and is good only until
// the series are bound again.
const ChartWidget::BoundSeries* ChartWidget::BoundTo(const std::string& seriesName) const {
    for (const BoundSeries& bound : bound_)
        if (bound.name == seriesName)
            return &bound;
    return nullptr;
}

// Changes the curve's look without touching points, ranges or legend and without redrawing; a
// series not bound here is ignored.
void ChartWidget::ApplySeriesLook(const ChartSeries& series) {
    if (const BoundSeries* bound = BoundTo(series.Name()))
        Style(*bound);
}

void ChartWidget::ShowSeries(const ChartSeries& series, bool shown) {
    // A hidden series still counts in the automatic ranges, as ExtentOf does not ask for
    // visibility. The legend follows at the next ShowLegend.
    if (const BoundSeries* bound = BoundTo(series.Name()))
        bound->plottable->setVisible(shown);
}

bool ChartWidget::SeriesShown(const ChartSeries& series) const {
    const BoundSeries* bound = BoundTo(series.Name());
    // A series this chart does not hold counts as shown.
    return !bound || bound->plottable->visible();
}

QCPAbstractPlottable* ChartWidget::Curve(const std::string& seriesName) const {
    const BoundSeries* bound = BoundTo(seriesName);
    return bound ? bound->plottable : nullptr;
}

void ChartWidget::Fill(BoundSeries& bound) {
    const ChartSeries& series = *bound.series;
    // Times of day that pass midnight are drawn on past 24:00.
    const bool timesOfDay = ShowsTimesOfDay(*bound.plottable->keyAxis());
    // points only views this vector, so it must live until the curves have copied the data below.
    const std::vector<double> dayTimes =
        timesOfDay ? ContinuousTimesOfDay(series.XValues()) : std::vector<double>{};
    const DrawnPoints points{timesOfDay ? std::span<const double>(dayTimes) : series.XValues(),
                             series.YValues(), series.NullMask(), series.Look().gapsAtNulls};
    // Times of day are handed over as unsorted, whatever the series says, so the graph's container
    // sorts them itself.
    const bool sorted = series.Order() == PointOrder::SortedByX && !timesOfDay;
    if (auto* curve = qobject_cast<QCPCurve*>(bound.plottable)) {
        FillCurve(*curve, points, series.Look().breaksAcrossNorth);
    } else if (bound.errorCarrier) {
        FillGraph(*bound.errorCarrier, points, sorted);
        FillErrorBars(*static_cast<QCPErrorBars*>(bound.plottable), points, series.ErrorValues());
    } else {
        FillGraph(*static_cast<QCPGraph*>(bound.plottable), points, sorted);
    }
    bound.decorations->Update(series);
    ForgetExtents();
    // Noted once everything has been taken over: these two values are what SyncNow compares to
    // leave an unchanged series alone.
    bound.revision = series.Revision();
    bound.count = series.Count();
}

void ChartWidget::Rescale(bool undoZoom) {
    // DataRange turns marker sizes into axis units by the plot's width and height, so the layout
    // has to be current before any range is computed.
    plot_->updateLayout(); // margins, equal scale and legend for the plot as it is laid out now
    for (int i = 0; i < AxisCount; ++i)
        RescaleAxis(static_cast<AxisId>(i), undoZoom);
    // The trajectory's automatic ranges widened to an equal scale; a zoomed one keeps
    // the scale the operator's zoom gave it.
    if (Definition().equalScale && !Zoomed(AxisId::Bottom) && !Zoomed(AxisId::Left)) {
        FitEqualScale({plot_->xAxis->range(), plot_->yAxis->range()});
        // The widened ranges are the chart's own. If they were not recorded, both axes would count
        // as zoomed from now on and ignore new points.
        ownRanges_[Index(AxisId::Bottom)] = plot_->xAxis->range();
        ownRanges_[Index(AxisId::Left)] = plot_->yAxis->range();
    }
    // Last, because it counts points by pixel and so needs the final ranges.
    PlaceLegend();
}

// The comparison is exact, so code that sets a range on the chart's own behalf must also store it
// in ownRanges_. An axis without a recorded range does not count as zoomed.
bool ChartWidget::Zoomed(AxisId id) const {
    const QCPAxis* axis = axes_[Index(id)];
    const std::optional<QCPRange>& own = ownRanges_[Index(id)];
    return axis && own && axis->range() != *own;
}

bool ChartWidget::CarriesPoints(const QCPAxis* axis) const {
    for (const BoundSeries& bound : bound_) {
        const QCPAbstractPlottable* plottable = bound.plottable;
        if ((plottable->keyAxis() == axis || plottable->valueAxis() == axis) &&
            !bound.series->Empty())
            return true;
    }
    return false;
}

// The points of every series on the axis, the room for whole markers where a series
// asks for it, and the fixed ends of the definition.
const ChartWidget::AxisExtent& ChartWidget::ExtentOf(AxisId id) const {
    AxisExtent& extent = extents_[Index(id)];
    // Zooming asks for the range at each step; going through the points again each time would be
    // slow for a long profile.
    if (extent.current)
        return extent;
    extent = AxisExtent{};
    extent.current = true;
    const QCPAxis* axis = axes_[Index(id)];
    for (const BoundSeries& bound : bound_) {
        QCPAbstractPlottable* plottable = bound.plottable;
        const bool isKey = plottable->keyAxis() == axis;
        if (!axis || (!isKey && plottable->valueAxis() != axis))
            continue;
        bool found = false;
        // For error bars the plottable is the QCPErrorBars, whose key range includes the length of
        // the bars and not just their centres.
        const QCPRange data =
            isKey ? plottable->getKeyRange(found) : plottable->getValueRange(found);
        if (!found)
            continue;
        // Series over 2 to 5 and 3 to 9 give 2 to 9; the first one found is taken as it is, so the
        // default range never mixes in.
        extent.range = extent.any ? QCPRange(std::min(extent.range.lower, data.lower),
                                             std::max(extent.range.upper, data.upper))
                                  : data;
        extent.any = true;
        if (bound.series->Look().inflatedMargins)
            extent.reach = std::max(extent.reach, MarkerReach(bound.series->Look()));
    }
    return extent;
}

std::optional<QCPRange> ChartWidget::DataRange(AxisId id) const {
    const QCPAxis* axis = axes_[Index(id)];
    if (!axis)
        return std::nullopt;
    const AxisDefinition& definition = Definition().Axis(id);
    const AxisExtent& extent = ExtentOf(id);
    const bool any = extent.any;
    QCPRange range = extent.range;
    const int reach = extent.reach;
    if (any) {
        // A single value has no extent to show: 5 becomes 4 to 6.
        if (range.size() <= 0)
            range = QCPRange(range.lower - 1, range.upper + 1);
        const int length = axis->orientation() == Qt::Horizontal ? axis->axisRect()->width()
                                                                 : axis->axisRect()->height();
        if (reach > 0 && length > 4 * reach) {
            // The margin is reach pixels in units of the widened range. With 0 to 98 on 400 pixels
            // and a reach of 4 it is 98 * 4 / 392 = 1: the range becomes -1 to 99, at 4 pixels per
            // unit. The test above keeps the divisor positive and leaves out margins on a plot too
            // small for them.
            const double margin = range.size() * reach / (length - 2.0 * reach);
            range = QCPRange(range.lower - margin, range.upper + margin);
        }
    }
    // With a fixed minimum of 0 and data from -3, a range that grows starts at -3, any other at 0.
    // Without data there is nothing to grow to, and the fixed end holds.
    const bool grows = any && definition.fixedRangeGrowsToData;
    if (definition.fixedMinimum)
        range.lower =
            grows ? std::min(range.lower, *definition.fixedMinimum) : *definition.fixedMinimum;
    if (definition.fixedMaximum)
        range.upper =
            grows ? std::max(range.upper, *definition.fixedMaximum) : *definition.fixedMaximum;
    if (!any && !definition.fixedMinimum && !definition.fixedMaximum)
        return std::nullopt;
    // With one fixed end and no data the other end is still 0: a minimum of 10 alone gives 10 to
    // 0, turned round here to 0 to 10.
    range.normalize();
    return range;
}

void ChartWidget::RescaleAxis(AxisId id, bool undoZoom) {
    QCPAxis* axis = axes_[Index(id)];
    if (!axis)
        return;
    // Before the early return below, because a zoomed axis may gain or lose its points too.
    axis->grid()->setVisible(GridWanted(Definition().Axis(id), CarriesPoints(axis)));
    // An axis the operator zoomed or dragged keeps what it shows until the zoom is undone;
    // a height axis that follows another chart's shows what that one shows.
    const bool follows = heightLeader_ && id == AxisId::Left;
    if (follows || (!undoZoom && Zoomed(id)))
        return;
    if (const std::optional<QCPRange> range = DataRange(id))
        axis->setRange(*range);
    // Read back from the axis rather than taken from DataRange: without data, or if QCPAxis
    // refuses the range, the axis keeps its old one, and that must not look like a zoom.
    ownRanges_[Index(id)] = axis->range();
}

// The range the axis would have without a zoom, computed without setting anything. A following
// height axis asks its leader. With an equal scale the bottom and left ranges depend on each
// other, so both are worked out; if one has no range, the asked axis gets its plain data range,
// which may be none.
std::optional<QCPRange> ChartWidget::AutomaticRange(AxisId id) const {
    if (heightLeader_ && id == AxisId::Left)
        return heightLeader_->AutomaticRange(AxisId::Left);
    if (!Definition().equalScale || (id != AxisId::Bottom && id != AxisId::Left))
        return DataRange(id);
    const std::optional<QCPRange> x = DataRange(AxisId::Bottom);
    const std::optional<QCPRange> y = DataRange(AxisId::Left);
    if (!x || !y)
        return id == AxisId::Bottom ? x : y;
    const PlotSpan span =
        EqualScale({*x, *y}, plot_->axisRect()->width(), plot_->axisRect()->height());
    return id == AxisId::Bottom ? span.x : span.y;
}

// The new ranges may give the tick labels another width and so the plot another size:
// the scale is taken again for that size until it holds.
void ChartWidget::FitEqualScale(const PlotSpan& span) {
    // Each pass starts from the span it was given, not from the last result, so the ranges do not
    // widen from pass to pass. Three passes end the search even if label widths and plot size keep
    // changing each other.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize before = plot_->axisRect()->rect().size();
        const PlotSpan equal = EqualScale(span, before.width(), before.height());
        plot_->xAxis->setRange(equal.x);
        plot_->yAxis->setRange(equal.y);
        plot_->updateLayout();
        if (plot_->axisRect()->rect().size() == before)
            return;
    }
}

// Brings the shown ranges back within the automatic ones. ownRanges_ is not touched, so an axis
// that still shows another range goes on counting as zoomed.
void ChartWidget::ConfineRanges() {
    if (Definition().equalScale) {
        FitEqualScale({plot_->xAxis->range(), plot_->yAxis->range()});
        const std::optional<QCPRange> x = DataRange(AxisId::Bottom);
        const std::optional<QCPRange> y = DataRange(AxisId::Left);
        const std::optional<QCPRange> limitX = AutomaticRange(AxisId::Bottom);
        const std::optional<QCPRange> limitY = AutomaticRange(AxisId::Left);
        // Zoomed out as far as the whole track: the automatic view, as a rescale gives it.
        if (x && y && limitX && limitY &&
            (plot_->xAxis->range().size() >= limitX->size() ||
             plot_->yAxis->range().size() >= limitY->size()))
            FitEqualScale({*x, *y});
    }
    for (int i = 0; i < AxisCount; ++i) {
        const auto id = static_cast<AxisId>(i);
        QCPAxis* axis = axes_[Index(id)];
        // An axis without points has no data to be confined to and keeps its range.
        if (!axis || !CarriesPoints(axis))
            continue;
        if (const std::optional<QCPRange> limit = AutomaticRange(id))
            axis->setRange(WithinLimit(axis->range(), *limit));
    }
    PlaceLegend();
}

// After a resize the trajectory keeps its units per pixel on both axes: an automatic
// range is taken from the data again, a zoomed one keeps its centre.
void ChartWidget::KeepEqualScale(QSizeF before) {
    if (!Definition().equalScale || (!Zoomed(AxisId::Bottom) && !Zoomed(AxisId::Left)))
        return;
    // Expects Rescale to have run, which leaves the zoomed axes alone; before must be the plot
    // area's size at which these ranges were shown. The result is not recorded in ownRanges_, so
    // the chart stays zoomed.
    const PlotSpan span = SameScale({plot_->xAxis->range(), plot_->yAxis->range()}, before,
                                    QSizeF(plot_->axisRect()->rect().size()));
    plot_->xAxis->setRange(span.x);
    plot_->yAxis->setRange(span.y);
}

void ChartWidget::ShowLegend() {
    const LegendLook& look = Definition().legend;
    // A legend the editor switched on for a chart without legend series lists them all.
    const bool chosen = std::any_of(bound_.begin(), bound_.end(), [](const BoundSeries& bound) {
        return bound.series->Look().inLegend;
    });
    // With three filled series of which one asks for the legend, that one is listed; if none asks,
    // all three are. Adding a curve already listed changes nothing, so this can run after any
    // change.
    for (const BoundSeries& bound : bound_) {
        const bool listed = look.visible && !bound.series->Empty() && bound.plottable->visible() &&
                            (!chosen || bound.series->Look().inLegend);
        if (listed)
            bound.plottable->addToLegend();
        else
            bound.plottable->removeFromLegend();
    }
    // After the loop, as it depends on the entries just added or removed.
    plot_->legend->setVisible(look.visible && plot_->legend->itemCount() > 0);
    PlaceLegend();
}

// The corner of the plot where the legend covers the fewest points of the chart (the
// first of the corners in this order when several cover as few).
void ChartWidget::PlaceLegend() {
    if (!plot_->legend->visible())
        return;
    const QRect area = plot_->axisRect()->rect();
    // The legend as the inset layout places it in a corner, a few pixels around it.
    const QRect shown = plot_->legend->outerRect();
    // Before its first layout the legend has no rectangle yet, and the smallest size it asks for
    // stands in.
    const QSize size = shown.isEmpty() ? plot_->legend->minimumOuterSizeHint() : shown.size();
    constexpr int kInset = 16;
    const Qt::Alignment corners[] = {Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                     Qt::AlignBottom | Qt::AlignRight,
                                     Qt::AlignBottom | Qt::AlignLeft};
    const auto boxAt = [&](Qt::Alignment corner) {
        // A legend of 100 by 60 pixels gets a box of 116 by 76, pushed against the two edges of
        // its corner.
        QRect box(QPoint(), size + QSize(kInset, kInset));
        if (corner & Qt::AlignRight)
            box.moveRight(area.right());
        else
            box.moveLeft(area.left());
        if (corner & Qt::AlignBottom)
            box.moveBottom(area.bottom());
        else
            box.moveTop(area.top());
        return box;
    };
    std::array<int, 4> covered{};
    for (const BoundSeries& bound : bound_) {
        const ChartSeries& series = *bound.series;
        const QCPAxis* key = bound.plottable->keyAxis();
        const QCPAxis* value = bound.plottable->valueAxis();
        // 10000 points give a step of 5, so 2000 are looked at; below 4000 the step is 1 and each
        // point counts. The cost stays bounded for long profiles.
        const int step = std::max(1, series.Count() / kLegendSamples);
        for (int i = 0; i < series.Count(); i += step) {
            if (series.IsNull(i))
                continue;
            const QPoint at(static_cast<int>(key->coordToPixel(series.XValue(i))),
                            static_cast<int>(value->coordToPixel(series.YValue(i))));
            for (std::size_t c = 0; c < covered.size(); ++c)
                covered[c] += boxAt(corners[c]).contains(at);
        }
    }
    const auto best = std::min_element(covered.begin(), covered.end()) - covered.begin();
    // Only stored here; the legend moves when the plot is next laid out.
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, corners[best]);
}

void ChartWidget::SetText(TextPlace place, const QString& text) {
    // A reference to the member pointer, so that creating or removing the element below also
    // updates footer_ or title_.
    QCPTextElement*& element = place == TextPlace::Footer ? footer_ : title_;
    QCPLayoutGrid* layout = plot_->plotLayout();
    if (text.isEmpty()) {
        if (element) {
            layout->remove(element); // deletes it
            layout->simplify();      // the row goes with it
            // Must be cleared along with the element: PartAt compares this pointer with what lies
            // under the mouse, and the next text has to create a new element.
            element = nullptr;
        }
        return;
    }
    if (!element) {
        element = new QCPTextElement(plot_, text, QFont(font().family(), 11, QFont::Bold));
        // A footer goes below the last row; a title takes row 0 and moves the others down.
        const int row = place == TextPlace::Footer ? layout->rowCount() : 0;
        layout->insertRow(row);
        layout->addElement(row, 0, element);
    }
    element->setText(text);
}

// Ties the two height axes together in both directions. The leader is kept by plain pointer and
// used by AutomaticRange and Render, so it must outlive this chart's use of it.
void ChartWidget::FollowHeightOf(ChartWidget& leader) {
    heightLeader_ = &leader;
    plot_->yAxis->setRange(leader.plot_->yAxis->range());
    connect(leader.plot_->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& range) {
                plot_->yAxis->setRange(range);
                // A height taken from the leader is recorded as this chart's own, so following
                // does not count as a zoom here.
                ownRanges_[Index(AxisId::Left)] = range;
                if (!Deferred())
                    plot_->replot(QCustomPlot::rpQueuedReplot);
            });
    connect(plot_->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), &leader,
            [&leader](const QCPRange& range) {
                // Ends the round trip: the leader's change sets this axis, whose signal comes back
                // here with the range the leader already has.
                if (leader.plot_->yAxis->range() == range)
                    return;
                leader.plot_->yAxis->setRange(range);
                if (!leader.Deferred())
                    leader.plot_->replot(QCustomPlot::rpQueuedReplot);
            });
}

// The chart laid out and ranged for a picture of another size, with the footer line
// and the points of a hidden chart, while the scope lasts; the chart as the screen
// shows it again afterwards. The axes' signals are held: nothing on screen follows.
class ChartWidget::RenderScope {
public:
    RenderScope(ChartWidget& chart, QSize size, const QString& footer)
        : chart_(chart), shownOwn_(chart.ownRanges_), shownViewport_(chart.plot_->viewport()),
          pending_(chart.syncPending_ || chart.pointsReleased_), undo_(chart.undoPending_) {
        for (QCPAxis* axis : chart.plot_->axisRect()->axes()) {
            // Blocked before any range changes; otherwise a chart tied by FollowHeightOf would
            // take over the picture's range and redraw.
            quiet_.push_back(std::make_unique<QSignalBlocker>(axis));
            shownRanges_.push_back(axis->range());
        }
        // Measured before the footer and the new viewport change the layout, as KeepEqualScale
        // needs the size the shown ranges belong to.
        const QSizeF shownPlot(chart.plot_->axisRect()->rect().size());
        if (!footer.isEmpty()) {
            QCPLayoutGrid* layout = chart.plot_->plotLayout();
            const FittedFooter fitted = FitFooter(footer, chart.font(), size.width() - 4);
            footer_ = new QCPTextElement(chart.plot_, fitted.text, fitted.font);
            layout->insertRow(layout->rowCount());
            layout->addElement(layout->rowCount() - 1, 0, footer_);
        }
        chart.plot_->setViewport(QRect(QPoint(), size));
        chart.plot_->updateLayout();
        // SyncNow takes points that were released and rescales if anything changed. If nothing
        // did, the ranges must still be fitted to the picture's size.
        if (!chart.SyncNow(undo_))
            chart.Rescale(false); // the automatic ranges and the equal scale of this size
        chart.KeepEqualScale(shownPlot);
    }

    ~RenderScope() {
        if (footer_) {
            chart_.plot_->plotLayout()->remove(footer_);
            chart_.plot_->plotLayout()->simplify();
        }
        const QList<QCPAxis*> axes = chart_.plot_->axisRect()->axes();
        // The blockers are members and outlast this body, so putting the ranges back is as silent
        // as changing them was. The axes come in the same order as when they were saved.
        for (int i = 0; i < axes.size(); ++i)
            axes[i]->setRange(shownRanges_[static_cast<std::size_t>(i)]);
        chart_.ownRanges_ = shownOwn_;
        chart_.plot_->setViewport(shownViewport_);
        chart_.plot_->updateLayout();
        chart_.PlaceLegend();
        if (pending_) {
            // The points taken for the picture are dropped again to free their memory. The flags
            // are set afterwards, since ReleasePoints clears syncPending_ when no series is bound.
            chart_.ReleasePoints();
            chart_.syncPending_ = true;
            chart_.undoPending_ = undo_;
        }
    }

    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;

private:
    ChartWidget& chart_;
    std::vector<std::unique_ptr<QSignalBlocker>> quiet_;
    std::vector<QCPRange> shownRanges_;
    std::vector<std::optional<QCPRange>> shownOwn_;
    QRect shownViewport_;
    bool pending_;
    bool undo_;
    QCPTextElement* footer_ = nullptr;
};

void ChartWidget::Render(QCPPainter& painter, QSize size, const QString& footer) {
    // Lives until the picture is painted; its destructor then restores the screen's state.
    const RenderScope scope(*this, size, footer);
    if (heightLeader_) { // the heights its chart shows in a picture of the same height
        // Lays the leader out at its own width but the picture's height, just to learn its height
        // range. This scope ends with the block, so the leader is restored before the painting
        // starts.
        const RenderScope leader(*heightLeader_, QSize(heightLeader_->width(), size.height()),
                                 footer);
        plot_->yAxis->setRange(heightLeader_->plot_->yAxis->range());
    }
    // toPainter does not emit beforeReplot, so the label places are emptied by hand here.
    labelPlaces_->Clear();
    plot_->toPainter(&painter, size.width(), size.height());
}

// Goes from the particular to the general, and the first match wins: a curve lying over the plot
// area is reported as a series, and the plot area comes last. The error bars' invisible graph
// counts as the same series as the bars.
ChartPart ChartWidget::PartAt(QPointF position) const {
    const double tolerance = plot_->selectionTolerance();
    if (const QCPAbstractPlottable* plottable = plot_->plottableAt(position, false)) {
        for (const BoundSeries& bound : bound_)
            if (bound.plottable == plottable || bound.errorCarrier == plottable)
                return {ChartPartKind::Series, bound.name};
        return {ChartPartKind::Series, {}};
    }
    if (plot_->itemAt(position, true)) // the cross-hair is not selectable
        return {ChartPartKind::SeriesMarks, {}};
    const QCPLegend& legend = *plot_->legend;
    if (legend.visible()) {
        const double distance = legend.selectTest(position, false);
        if (distance >= 0 && distance < tolerance)
            return {ChartPartKind::Legend, {}};
    }
    for (QCPAxis* axis : Axes()) {
        QVariant details;
        const double distance = axis->selectTest(position, false, &details);
        // selectTest gives a negative distance for a miss, which would pass a mere comparison with
        // the tolerance.
        if (!axis->visible() || distance < 0 || distance >= tolerance)
            continue;
        const auto part = static_cast<QCPAxis::SelectablePart>(details.toInt());
        return {part == QCPAxis::spAxisLabel ? ChartPartKind::AxisTitle : ChartPartKind::Axis, {}};
    }
    const QCPLayoutElement* element = plot_->layoutElementAt(position);
    // Tested for null first: without a footer both pointers could be null and would match.
    if (element && element == footer_)
        return {ChartPartKind::Footer, {}};
    if (element && element == title_)
        return {ChartPartKind::Title, {}};
    if (plot_->axisRect()->rect().contains(position.toPoint()))
        return {ChartPartKind::PlotArea, {}};
    return {};
}

std::vector<QCPAxis*> ChartWidget::AxesWithPoints() const {
    std::vector<QCPAxis*> axes;
    for (QCPAxis* axis : Axes()) {
        if (!axis->visible())
            continue;
        const bool drawn = std::any_of(bound_.begin(), bound_.end(), [axis](const BoundSeries& b) {
            // Asks the plotted data, unlike CarriesPoints, which asks the series: after
            // ReleasePoints no axis is listed here.
            QCPAbstractPlottable* plottable = b.errorCarrier ? b.errorCarrier : b.plottable;
            const bool onAxis = plottable->keyAxis() == axis || plottable->valueAxis() == axis;
            return onAxis && plottable->interface1D()->dataCount() > 0;
        });
        if (drawn)
            axes.push_back(axis);
    }
    return axes;
}

void ChartWidget::EnableZoomRectangle() {
    // In custom mode QCustomPlot draws the rectangle and reports it but does not zoom by itself.
    // Only the mouse position at its end is passed on.
    plot_->setSelectionRectMode(QCP::srmCustom);
    connect(plot_->selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect&, QMouseEvent* event) { emit ZoomRectangleDrawn(event->pos()); });
}

bool ChartWidget::ShowCrossHair(QPointF position) {
    return crossHair_->Show(position);
}

bool ChartWidget::HideCrossHair() {
    return crossHair_->Hide();
}

std::optional<ChartWidget::LabelledPoint> ChartWidget::LabelledPointAt(QPointF position,
                                                                       double tolerance) const {
    for (auto bound = bound_.rbegin(); bound != bound_.rend(); ++bound) { // the topmost first
        const int index = bound->decorations->LabelledAt(position, tolerance);
        // A negative index means that no label of this series is near; the search goes on with the
        // one drawn below it.
        if (index >= 0)
            return LabelledPoint{bound->series, bound->decorations->Label(index),
                                 bound->decorations->X(index), bound->decorations->Y(index)};
    }
    return std::nullopt;
}

std::vector<QRect> ChartWidget::DrawnLabels(const std::string& seriesName) const {
    const BoundSeries* bound = BoundTo(seriesName);
    return bound ? bound->decorations->DrawnLabels() : std::vector<QRect>{};
}

void ChartWidget::PlotResized(QSizeF plotBefore) {
    crossHair_->Resized();
    // Ranges the axes that are not zoomed for the new size; KeepEqualScale then corrects a zoomed
    // trajectory, so the order matters.
    Rescale(false);
    KeepEqualScale(plotBefore);
}

void ChartWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    plot_->ReleasePaintBuffers();
    ReleasePoints();
    // Set even when there are no points to fetch, because the paint buffers are gone and the chart
    // has to be drawn again when shown.
    redrawPending_ = true;
}

// Empties the curves but keeps them with their style, name and decorations, so that showing the
// chart again needs a refill and no rebinding.
void ChartWidget::ReleasePoints() {
    pointsReleased_ = true;
    ForgetExtents();
    for (BoundSeries& bound : bound_) {
        bound.count = -1; // taken again from the model when shown
        if (auto* curve = qobject_cast<QCPCurve*>(bound.plottable)) {
            curve->data()->clear();
            // clear() may keep the allocated room; squeeze() gives it back.
            curve->data()->squeeze();
            continue;
        }
        QCPGraph* graph =
            bound.errorCarrier ? bound.errorCarrier : static_cast<QCPGraph*>(bound.plottable);
        graph->data()->clear();
        graph->data()->squeeze();
        if (bound.errorCarrier)
            static_cast<QCPErrorBars*>(bound.plottable)
                ->setData(QSharedPointer<QCPErrorBarsDataContainer>::create());
    }
    // Without bound series there are no points to fetch again.
    syncPending_ = !bound_.empty();
}

void ChartWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A Sync that returns true has already rescaled and redrawn. Otherwise the chart may still
    // have been resized or lost its buffers while hidden, which the next step makes good.
    if (syncPending_ && Sync())
        return;
    if (redrawPending_) {
        Rescale(false);
        Redraw();
    }
}

// -1 for a series not bound here, 0 while its points are released. Error bars are counted by the
// graph that holds their points.
int ChartWidget::PlottedPoints(const std::string& seriesName) const {
    const BoundSeries* bound = BoundTo(seriesName);
    if (!bound)
        return -1;
    return bound->errorCarrier ? bound->errorCarrier->dataCount()
                               : bound->plottable->interface1D()->dataCount();
}

int ChartWidget::DecoratedPoints(const std::string& seriesName) const {
    const BoundSeries* bound = BoundTo(seriesName);
    return bound ? bound->decorations->Count() : -1;
}

} // namespace vkt
