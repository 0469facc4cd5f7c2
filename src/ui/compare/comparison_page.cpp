/*
 * Shows the differences between two flights as four plot strips beside a table of layer
 * statistics. The constructor builds the chart once, and each call of ShowComparison then clears
 * and refills it, gives the strips a common height range, and renews caption and table before one
 * replot. The array kDifferences drives both strips and table cells, so its order links them.
 * FitTicks runs before every replot and adapts the tick steps to the current ranges and widths.
 */
#include "ui/compare/comparison_page.h"

#include "diagram/analysis_words.h"
#include "diagram/axis_ticks.h"
#include "diagram/comparison_caption.h"

#include <qcustomplot.h>

#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace vkt {
namespace {

// The member pointers select one quantity from a level pair and from a layer's statistics, so one
// loop can serve all four quantities.
struct Difference {
    const char* title;
    std::optional<double> LevelDifference::*pair;
    DifferenceStatistics LayerStatistics::*layer;
    QColor colour;
};

// The index here is the strip number, and the table column is the index plus 2. FillTable writes
// its header texts separately, so they must keep this order.
const std::array<Difference, 4> kDifferences{{
    {"ΔT, °C", &LevelDifference::dT, &LayerStatistics::dT, QColor(0xD0, 0x00, 0x00)},
    {"ΔU, %", &LevelDifference::dRH, &LayerStatistics::dRH, QColor(0x00, 0x90, 0x00)},
    {"ΔV, м/с", &LevelDifference::dSpeed, &LayerStatistics::dSpeed, QColor(0x00, 0x00, 0xD0)},
    {"ΔD, °", &LevelDifference::dDir, &LayerStatistics::dDir, QColor(0x00, 0x00, 0x80)},
}};

QString Hundredths(double value) {
    return QString::number(std::abs(value) < 0.005 ? 0.0 : value, 'f', 2); // no "-0.00"
}

// Without a mean the cell shows a dash, and without a deviation it shows the mean alone. A mean of
// 0.5 with a deviation of 1.25 reads "0.50 ± 1.25".
QString MeanAndDeviation(const DifferenceStatistics& statistics) {
    if (!statistics.mean)
        return QStringLiteral("—");
    QString text = Hundredths(*statistics.mean);
    if (statistics.std)
        text += QStringLiteral(" ± ") + Hundredths(*statistics.std);
    return text;
}

} // namespace

ComparisonPage::ComparisonPage(QWidget* parent) : QWidget(parent) {
    chart_ = new QCustomPlot;
    chart_->setObjectName(QStringLiteral("ChrtCompare"));
    table_ = new QTableWidget;
    table_->setObjectName(QStringLiteral("CompareTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->setMinimumWidth(420);
    // Creates caption_ and warning_ as well, so it must run before anything is shown.
    BuildChart();
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(chart_);
    split->addWidget(table_);
    split->setStretchFactor(0, 1);
    split->setSizes({700, 520});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(split);
}

void ComparisonPage::BuildChart() {
    // Removes the axis rectangle that QCustomPlot creates by itself. Afterwards axisRects() holds
    // just the strips from left to right, and ShowComparison indexes that list by position in
    // kDifferences.
    chart_->plotLayout()->clear();
    chart_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    QFont captionFont = font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.05);
    caption_ = new QCPTextElement(chart_, QString(), captionFont);
    captionFont.setBold(true);
    warning_ = new QCPTextElement(chart_, QString(), captionFont);
    warning_->setTextColor(QColor(0xB0, 0x00, 0x00));
    // The strips get a grid of their own inside the third row, so caption and warning span the
    // full width above them.
    auto* strips = new QCPLayoutGrid;
    chart_->plotLayout()->addElement(0, 0, caption_);
    chart_->plotLayout()->addElement(1, 0, warning_);
    chart_->plotLayout()->addElement(2, 0, strips);
    for (std::size_t i = 0; i < kDifferences.size(); ++i) {
        auto* rect = new QCPAxisRect(chart_);
        strips->addElement(0, static_cast<int>(i), rect);
        QCPAxis* x = rect->axis(QCPAxis::atBottom);
        QCPAxis* y = rect->axis(QCPAxis::atLeft);
        x->setLabel(QString::fromUtf8(kDifferences[i].title));
        x->setLabelColor(kDifferences[i].colour);
        y->setLabel(i == 0 ? QStringLiteral("H, км") : QString());
        y->grid()->setSubGridVisible(false);
        rect->setRangeZoomAxes(x, y);
        rect->setRangeDragAxes(x, y);
        // Each strip has its own ticker because FitTicks sets a different step for each. With
        // ssNone the step is used exactly as set.
        auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
        ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
        x->setTicker(ticker);
        // A zoom or drag of one strip's heights moves them all.
        connect(y, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
                [this](const QCPRange& range) {
                    // Setting another strip's range emits the same signal again. Strips that
                    // already agree are left alone, so the chain ends once all ranges are equal.
                    for (QCPAxisRect* other : chart_->axisRects())
                        if (other->axis(QCPAxis::atLeft)->range() != range)
                            other->axis(QCPAxis::atLeft)->setRange(range);
                });
    }
    // Zooming, dragging and resizing all lead to a replot, so this one connection keeps the tick
    // steps current.
    connect(chart_, &QCustomPlot::beforeReplot, this, &ComparisonPage::FitTicks);
}

void ComparisonPage::FitTicks() {
    for (QCPAxisRect* rect : chart_->axisRects()) {
        QCPAxis* x = rect->axis(QCPAxis::atBottom);
        auto ticker = x->ticker().dynamicCast<QCPAxisTickerFixed>();
        if (!ticker)
            continue;
        const QFontMetricsF metrics(x->tickLabelFont());
        // TickStep measures candidate labels through this function, so the step depends on the
        // font of this axis.
        const auto width = [&metrics](const std::string& text) {
            return metrics.horizontalAdvance(QString::fromStdString(text));
        };
        // The width is raised to at least 1, so a strip that has no width yet does not pass zero.
        ticker->setTickStep(
            TickStep(x->range().lower, x->range().upper, std::max(rect->width(), 1), width));
    }
}

// Joins the height ranges of all plottables in all strips. Without data it returns early and the
// axes keep their ranges.
void ComparisonPage::ShareHeightRange() {
    const QList<QCPAxisRect*> rects = chart_->axisRects();
    bool any = false;
    QCPRange shared;
    for (QCPAxisRect* rect : rects)
        for (QCPAbstractPlottable* plottable : rect->plottables()) {
            bool found = false;
            const QCPRange range = plottable->getValueRange(found);
            if (!found)
                continue;
            shared = any ? QCPRange(std::min(shared.lower, range.lower),
                                    std::max(shared.upper, range.upper))
                         : range;
            any = true;
        }
    if (!any)
        return;
    // Heights are in kilometres here, so this leaves 200 m free above the highest point: 0.1..12.4
    // becomes 0.1..12.6.
    shared.upper += 0.2;
    for (QCPAxisRect* rect : rects)
        rect->axis(QCPAxis::atLeft)->setRange(shared);
}

void ComparisonPage::ShowCaption(const FlightComparison* comparison, const Flights& flights) {
    if (!comparison) {
        caption_->setText(QString());
        warning_->setText(QString());
        return;
    }
    // The first two lines must be present, since they are read without a check. A third line is
    // the warning; when it is absent the empty text clears one left from an earlier comparison.
    const std::vector<std::string> lines =
        ComparisonCaption(flights.primaryFileName, flights.secondaryFileName);
    caption_->setText(QString::fromStdString(lines[0] + "\n" + lines[1]));
    warning_->setText(lines.size() > 2 ? QString::fromStdString(lines[2]) : QString());
}

QString ComparisonPage::CaptionText() const {
    QString text = caption_->text();
    if (!warning_->text().isEmpty())
        text += QLatin1Char('\n') + warning_->text();
    return text;
}

void ComparisonPage::ShowComparison(const FlightComparison* comparison, double firstLevelHeight,
                                    const Flights& flights) {
    // The zero lines are items, not plottables, so both kinds are cleared; otherwise old lines
    // would pile up with each call.
    chart_->clearPlottables();
    chart_->clearItems();
    const QList<QCPAxisRect*> rects = chart_->axisRects();
    // A null comparison skips the plotting but still runs the steps after the loop, which blank
    // the caption and leave the table with headers only.
    for (std::size_t i = 0; i < kDifferences.size() && comparison; ++i) {
        const Difference& difference = kDifferences[i];
        QCPAxisRect* rect = rects[static_cast<int>(i)];
        QCPAxis* x = rect->axis(QCPAxis::atBottom);
        QCPAxis* y = rect->axis(QCPAxis::atLeft);
        auto* points = new QCPGraph(x, y);
        points->setLineStyle(QCPGraph::lsNone);
        points->setScatterStyle(
            QCPScatterStyle(QCPScatterStyle::ssDisc, difference.colour.lighter(160), 3));
        // A pair without this quantity is missing from this strip only. Heights are turned from
        // metres into kilometres.
        for (const LevelDifference& pair : comparison->pairs)
            if (const auto& value = pair.*difference.pair)
                points->addData(*value, pair.z / 1000);
        // A curve keeps the layers in their order, as the error bars' data does.
        auto* means = new QCPCurve(x, y);
        means->setLineStyle(QCPCurve::lsNone);
        means->setScatterStyle(
            QCPScatterStyle(QCPScatterStyle::ssSquare, difference.colour, difference.colour, 6));
        auto* bars = new QCPErrorBars(x, y);
        // The difference is on the bottom (key) axis, so the error bars run horizontally.
        bars->setErrorType(QCPErrorBars::etKeyError);
        bars->setPen(QPen(difference.colour, 1.5));
        bars->setDataPlottable(means);
        // Error bars find their mean by index, so this list and the points of the curve must grow
        // together. A graph would sort the means by difference and break that match.
        QVector<double> errors;
        for (const LayerStatistics& layer : comparison->heightLayers) {
            const DifferenceStatistics& statistics = layer.*difference.layer;
            if (!statistics.mean)
                continue;
            // Layer bounds count from the first level, while pair heights are absolute. With a
            // first level at 150 m, the layer 1000..2000 is drawn at (150 + 1500) / 1000 = 1.65
            // km.
            means->addData(*statistics.mean,
                           (firstLevelHeight + (layer.bottom + layer.top) / 2) / 1000);
            // A mean without a deviation still takes its place in the list, with a bar of zero
            // length.
            errors << statistics.std.value_or(0);
        }
        bars->setData(errors);
        // A straight line through (0, 0) and (0, 1) is endless, so it marks zero at whatever
        // heights are in view. Clipping and axes are set to this strip so that it stays inside it.
        auto* zero = new QCPItemStraightLine(chart_);
        zero->setClipAxisRect(rect);
        zero->point1->setAxes(x, y);
        zero->point2->setAxes(x, y);
        zero->point1->setCoords(0, 0);
        zero->point2->setCoords(0, 1);
        zero->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        points->rescaleAxes();
        means->rescaleAxes(true);
        const QCPRange range = x->range();
        // The larger side decides, with a tenth added: data from -1.2 to 3 gives -3.3..3.3. The
        // floor of 0.5 keeps tiny differences from filling the strip.
        const double half = std::max({std::abs(range.lower), std::abs(range.upper), 0.5}) * 1.1;
        x->setRange(-half, half); // zero in the middle
    }
    // Runs after the loop because rescaleAxes has changed the height axes strip by strip. The
    // replot comes last, when the ranges are final.
    ShareHeightRange();
    ShowCaption(comparison, flights);
    FillTable(comparison);
    chart_->replot();
}

void ComparisonPage::FillTable(const FlightComparison* comparison) {
    // This removes the header texts too, so they are set again on every call. It keeps the rows,
    // which is why the row count is set to zero separately.
    table_->clear();
    table_->setColumnCount(6);
    table_->setHorizontalHeaderLabels({QStringLiteral("Слой"), QStringLiteral("n"),
                                       QStringLiteral("ΔT, °C"), QStringLiteral("ΔU, %"),
                                       QStringLiteral("ΔV, м/с"), QStringLiteral("ΔD, °")});
    table_->setRowCount(0);
    if (!comparison)
        return;
    // Height layers come first, then pressure layers, in the same columns. Comparing the list's
    // address tells which wording the label needs.
    for (const auto* layers : {&comparison->heightLayers, &comparison->pressureLayers}) {
        const bool byHeight = layers == &comparison->heightLayers;
        for (const LayerStatistics& layer : *layers) {
            const int row = table_->rowCount();
            table_->insertRow(row);
            const std::string label =
                byHeight ? HeightLayerInRussian(layer) : PressureLayerInRussian(layer);
            table_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(label)));
            table_->setItem(row, 1, new QTableWidgetItem(QString::number(layer.n)));
            for (std::size_t i = 0; i < kDifferences.size(); ++i) {
                auto* item = new QTableWidgetItem(MeanAndDeviation(layer.*kDifferences[i].layer));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(row, static_cast<int>(i) + 2, item);
            }
        }
    }
    // Done after filling, since the widths follow the cell texts.
    table_->resizeColumnsToContents();
}

} // namespace vkt
