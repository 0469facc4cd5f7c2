#include "ui/chart_widget.h"

#include "ui/chart_style.h"
#include "ui/day_time_ticker.h"
#include "ui/point_decorations.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// A custom axis stands positionPercent of the chart width away from its side: at 100 %
// an axis of the opposite (right) side ends on the left edge, one of the normal (left)
// side on the right edge.
QCPAxis::AxisType CustomAxisType(const AxisDefinition& axis) {
    const bool fromLeft = axis.side == AxisSide::Normal;
    const bool crossed = axis.positionPercent >= 50;
    return fromLeft != crossed ? QCPAxis::atLeft : QCPAxis::atRight;
}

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
    if (definition.labelFormat == AxisLabelFormat::DateTime && timeOfDay) {
        axis.setTicker(QSharedPointer<DayTimeTicker>::create());
    } else if (definition.step && *definition.step > 0) {
        auto fixed = QSharedPointer<QCPAxisTickerFixed>::create();
        fixed->setTickStep(*definition.step);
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

ChartWidget::ChartWidget(const SeriesCatalogue& catalogue, ChartId chart, QWidget* parent)
    : QCustomPlot(parent), catalogue_(catalogue), chart_(chart), axes_(AxisCount, nullptr) {
    setObjectName(QString::fromStdString(Definition().name));
    setAutoAddPlottableToLegend(false);
    setNoAntialiasingOnDrag(true);
    setPlottingHint(QCP::phCacheLabels, true);
    // One paint buffer for all layers.
    layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    CreateAxes();
    ApplyChartLook();
    ApplyAxes();
    axisSettings_.clear();
    connect(this, &QCustomPlot::mouseDoubleClick, this, [this] { emit DoubleClicked(chart_); });
}

void ChartWidget::ApplyChartLook() {
    const ChartDefinition& definition = Definition();
    setBackground(BackgroundBrush(definition.background));
    axisRect()->setBackground(Qt::NoBrush);
    plotLayout()->setMargins(QMargins(0, 0, definition.rightMargin, 0));
    if (definition.hintShown && !definition.hint.empty())
        setToolTip(QString::fromStdString(definition.hint));
    if (definition.minimumHeight > 0)
        setMinimumHeight(definition.minimumHeight);
    const LegendLook& look = definition.legend;
    legend->setVisible(look.visible);
    legend->setBrush(ToQColor(look.box));
    legend->setBorderPen(QPen(ToQColor(look.frame)));
    legend->setIconSize(look.symbolWidth, legend->iconSize().height());
    if (look.visible)
        new LegendShadow(this, legend, ToQColor(look.shadow));
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
}

void ChartWidget::CreateAxes() {
    axes_[Index(AxisId::Bottom)] = xAxis;
    axes_[Index(AxisId::Top)] = xAxis2;
    axes_[Index(AxisId::Left)] = yAxis;
    axes_[Index(AxisId::Right)] = yAxis2;
    for (AxisId id : {AxisId::Custom0, AxisId::Custom1}) {
        const AxisDefinition& definition = Definition().Axis(id);
        if (!definition.visible || definition.title.empty())
            continue;
        QCPAxis* axis = axisRect()->addAxis(CustomAxisType(definition));
        axis->grid()->setVisible(false);
        axes_[Index(id)] = axis;
    }
}

QCPAxis* ChartWidget::AxisOf(AxisId id) const {
    QCPAxis* axis = axes_[Index(id)];
    return axis ? axis : (IsCustom(id) ? yAxis : nullptr);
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
        // Top and right axes draw a grid only when one is asked for by its colour.
        const bool primaryAxis = id == AxisId::Bottom || id == AxisId::Left;
        axis->grid()->setVisible(definition.visible && definition.grid &&
                                 (primaryAxis || definition.gridColour.has_value()));
        if (definition.gridColour)
            axis->grid()->setPen(QPen(ToQColor(*definition.gridColour), 0, Qt::DotLine));
    }
}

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

bool ChartWidget::Deferred() const {
    return window()->isVisible() && !isVisible();
}

bool ChartWidget::Sync(bool undoZoom) {
    undoPending_ = undoPending_ || undoZoom;
    syncPending_ = Deferred();
    if (syncPending_)
        return false;
    const bool undo = std::exchange(undoPending_, false);
    bool changed = undo;
    if (AxisSettingsChanged()) {
        ApplyAxes();
        changed = true;
    }
    const std::vector<const ChartSeries*> series = catalogue_.SeriesOfChart(chart_);
    const bool sameSeries =
        series.size() == bound_.size() &&
        std::equal(series.begin(), series.end(), bound_.begin(),
                   [](const ChartSeries* s, const BoundSeries& b) { return s == b.series; });
    if (!sameSeries) {
        Rebind(series);
        changed = true;
    }
    for (BoundSeries& bound : bound_) {
        if (bound.revision == bound.series->Revision() && bound.count == bound.series->Count())
            continue;
        Fill(bound);
        changed = true;
    }
    if (!changed)
        return false;
    Rescale(undo);
    Redraw();
    return true;
}

void ChartWidget::UndoZoom() {
    Sync(true);
}

void ChartWidget::Redraw() {
    redrawPending_ = Deferred();
    if (!redrawPending_)
        replot();
}

void ChartWidget::Detach() {
    Unbind();
    Redraw();
}

void ChartWidget::Unbind() {
    for (BoundSeries& bound : bound_)
        delete bound.decorations;
    bound_.clear();
    clearPlottables();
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
    const QPen pen = DrawsLine(look.kind, look.line) ? LinePen(look) : QPen(ToQColor(look.colour));
    const QCPScatterStyle markers = MarkerStyle(look, look.colour);
    if (look.kind == SeriesKind::ErrorBars) {
        bound.errorCarrier = addGraph(key, value);
        bound.errorCarrier->setLineStyle(QCPGraph::lsNone);
        bound.errorCarrier->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        auto* bars = new QCPErrorBars(key, value);
        bars->setDataPlottable(bound.errorCarrier);
        bars->setErrorType(QCPErrorBars::etKeyError);
        bars->setPen(QPen(ToQColor(look.colour), std::max(1, look.errorBar.penWidth)));
        bars->setWhiskerWidth(look.errorBar.barWidth);
        bars->setSymbolGap(0);
        bound.plottable = bars;
    } else if (look.order == PointOrder::SortedByX || look.kind == SeriesKind::Stairs ||
               !DrawsLine(look.kind, look.line)) {
        // Markers alone look the same in any order: the graph's adaptive sampling draws
        // a long raw profile fast and holds its points in less room.
        QCPGraph* graph = addGraph(key, value);
        graph->setLineStyle(look.kind == SeriesKind::Stairs   ? QCPGraph::lsStepLeft
                            : DrawsLine(look.kind, look.line) ? QCPGraph::lsLine
                                                              : QCPGraph::lsNone);
        graph->setScatterStyle(markers);
        bound.plottable = graph;
    } else {
        auto* curve = new QCPCurve(key, value);
        curve->setLineStyle(DrawsLine(look.kind, look.line) ? QCPCurve::lsLine : QCPCurve::lsNone);
        curve->setScatterStyle(markers);
        bound.plottable = curve;
    }
    bound.plottable->setPen(pen);
    bound.plottable->setAntialiased(false);
    bound.plottable->setAntialiasedScatters(false);
    bound.plottable->setName(QString::fromStdString(bound.series->Title()));
    if (look.inLegend && Definition().legend.visible)
        bound.plottable->addToLegend();
    bound.decorations = new PointDecorations(this, key, value);
}

void ChartWidget::Fill(BoundSeries& bound) {
    const ChartSeries& series = *bound.series;
    // Times of day that pass midnight are drawn on past 24:00.
    const bool timesOfDay = ShowsTimesOfDay(*bound.plottable->keyAxis());
    const std::vector<double> dayTimes =
        timesOfDay ? ContinuousTimesOfDay(series.XValues()) : std::vector<double>{};
    const auto x = timesOfDay ? std::span<const double>(dayTimes) : series.XValues();
    const auto y = series.YValues();
    const auto nulls = series.NullMask();
    const bool gaps = series.Look().gapsAtNulls;
    const auto isNull = [&](std::size_t i) { return !nulls.empty() && nulls[i] != 0; };
    if (auto* curve = qobject_cast<QCPCurve*>(bound.plottable)) {
        QVector<QCPCurveData> data;
        data.reserve(static_cast<qsizetype>(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!isNull(i))
                data.append(QCPCurveData(static_cast<double>(data.size()), x[i], y[i]));
            else if (gaps)
                data.append(QCPCurveData(static_cast<double>(data.size()), x[i], kNaN));
        }
        curve->data()->set(data, true);
    } else {
        QCPGraph* graph =
            bound.errorCarrier ? bound.errorCarrier : static_cast<QCPGraph*>(bound.plottable);
        QVector<QCPGraphData> data;
        QVector<double> errors;
        data.reserve(static_cast<qsizetype>(x.size()));
        const auto error = series.ErrorValues();
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (isNull(i) && !gaps)
                continue;
            data.append(QCPGraphData(x[i], isNull(i) ? kNaN : y[i]));
            if (bound.errorCarrier)
                errors.append(error.empty() ? 0.0 : error[i]);
        }
        graph->data()->set(data, series.Order() == PointOrder::SortedByX && !timesOfDay);
        if (bound.errorCarrier)
            static_cast<QCPErrorBars*>(bound.plottable)->setData(errors);
    }
    bound.decorations->Update(series);
    bound.revision = series.Revision();
    bound.count = series.Count();
}

void ChartWidget::Rescale(bool undoZoom) {
    for (int i = 0; i < AxisCount; ++i)
        RescaleAxis(static_cast<AxisId>(i), undoZoom);
}

void ChartWidget::RescaleAxis(AxisId id, bool undoZoom) {
    QCPAxis* axis = axes_[Index(id)];
    std::optional<QCPRange>& own = ownRanges_[Index(id)];
    // An axis the operator zoomed or dragged keeps what it shows until the zoom is undone.
    if (!axis || (!undoZoom && own && axis->range() != *own))
        return;
    const AxisDefinition& definition = Definition().Axis(id);
    bool any = false;
    QCPRange range;
    int reach = 0;
    for (const BoundSeries& bound : bound_) {
        QCPAbstractPlottable* plottable = bound.plottable;
        const bool isKey = plottable->keyAxis() == axis;
        if (!isKey && plottable->valueAxis() != axis)
            continue;
        bool found = false;
        const QCPRange data =
            isKey ? plottable->getKeyRange(found) : plottable->getValueRange(found);
        if (!found)
            continue;
        range = any ? QCPRange(std::min(range.lower, data.lower), std::max(range.upper, data.upper))
                    : data;
        any = true;
        if (bound.series->Look().inflatedMargins)
            reach = std::max(reach, MarkerReach(bound.series->Look()));
    }
    if (any) {
        if (range.size() <= 0)
            range = QCPRange(range.lower - 1, range.upper + 1);
        const int length = axis->orientation() == Qt::Horizontal ? axis->axisRect()->width()
                                                                 : axis->axisRect()->height();
        if (reach > 0 && length > 4 * reach) {
            const double margin = range.size() * reach / (length - 2.0 * reach);
            range = QCPRange(range.lower - margin, range.upper + margin);
        }
    }
    if (definition.fixedMinimum)
        range.lower = *definition.fixedMinimum;
    if (definition.fixedMaximum)
        range.upper = *definition.fixedMaximum;
    if (any || definition.fixedMinimum || definition.fixedMaximum) {
        range.normalize();
        axis->setRange(range);
    }
    own = axis->range();
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    if (Deferred()) {
        setViewport(rect());
        mPaintBuffers.clear();
        redrawPending_ = true;
        return;
    }
    QCustomPlot::resizeEvent(event);
    Rescale(false);
}

void ChartWidget::hideEvent(QHideEvent* event) {
    QCustomPlot::hideEvent(event);
    mPaintBuffers.clear();
    ReleasePoints();
    redrawPending_ = true;
}

void ChartWidget::ReleasePoints() {
    for (BoundSeries& bound : bound_) {
        bound.count = -1; // taken again from the model when shown
        if (auto* curve = qobject_cast<QCPCurve*>(bound.plottable)) {
            curve->data()->clear();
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
    syncPending_ = !bound_.empty();
}

void ChartWidget::showEvent(QShowEvent* event) {
    QCustomPlot::showEvent(event);
    if (syncPending_ && Sync())
        return;
    if (redrawPending_) {
        Rescale(false);
        Redraw();
    }
}

int ChartWidget::PlottedPoints(const std::string& seriesName) const {
    for (const BoundSeries& bound : bound_) {
        if (bound.name != seriesName)
            continue;
        if (bound.errorCarrier)
            return bound.errorCarrier->dataCount();
        return bound.plottable->interface1D()->dataCount();
    }
    return -1;
}

int ChartWidget::DecoratedPoints(const std::string& seriesName) const {
    for (const BoundSeries& bound : bound_)
        if (bound.name == seriesName)
            return bound.decorations->Count();
    return -1;
}

} // namespace vkt
