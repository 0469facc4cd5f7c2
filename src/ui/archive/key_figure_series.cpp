/*
 * Plots one figure per flight against launch time, with a line through the monthly means, and
 * turns a left press on a point back into its flight. SetEntries keeps a copy of the flights, and
 * both it and a new choice in the combo box lead to ShowFigure, which rebuilds the two graphs.
 * ShowFigure also fills shown_, which runs parallel to the data of points_. FlightAt depends on
 * that match, so the graph's data and shown_ must change together.
 */
#include "ui/archive/key_figure_series.h"

#include "archive/entry_columns.h"
#include "archive/running_statistic.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <map>

namespace vkt {

namespace {

constexpr double kClickReach = 6; // pixels

// The entry columns the page offers, by their keys.
constexpr std::string_view kFigureKeys[] = {"tropopauseHeight", "maxWindSpeed", "highestHeight",
                                            "cape", "precipitableWater"};

// The result follows the order of kFigureKeys, not that of EntryColumns(), and a key no column has
// is skipped. The pointers refer to the elements EntryColumns() hands out, so those must outlive
// the list.
std::vector<const EntryColumn*> FigureColumns() {
    std::vector<const EntryColumn*> columns;
    for (const std::string_view key : kFigureKeys)
        for (const EntryColumn& column : EntryColumns())
            if (column.key == key)
                columns.push_back(&column);
    return columns;
}

// Only a column value that holds a double can be plotted; anything else gives nullopt, and
// ShowFigure then leaves the flight out.
std::optional<double> FigureOf(const EntryColumn& column, const ArchiveEntry& entry) {
    const EntryValue value = column.value(entry);
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    return std::nullopt;
}

// Seconds since 1970 of the launch, as the date axis counts.
double SecondsOf(const LaunchTime& launch) {
    // A launch without an hour counts as noon and one without a minute as the full hour, so day 1
    // with no time gives (24 + 12) * 3600 = 129600.
    return (launch.DayNumber() * 24.0 + launch.hour.value_or(12)) * 3600 +
           launch.minute.value_or(0) * 60.0;
}

} // namespace

const std::vector<const EntryColumn*>& SeriesFigures() {
    // Built once, on the first call. The combo box is filled in this order, so its index is also
    // an index into this list.
    static const std::vector<const EntryColumn*> columns = FigureColumns();
    return columns;
}

KeyFigureSeries::KeyFigureSeries(QWidget* parent)
    : QWidget(parent), figure_(new QComboBox(this)), plot_(new QCustomPlot(this)) {
    // The box is filled before its signal is connected below: the first item added changes the
    // current index, and ShowFigure would then run while points_ and means_ are still null.
    for (const EntryColumn* figure : SeriesFigures())
        figure_->addItem(QString::fromUtf8(figure->heading.data(),
                                           static_cast<qsizetype>(figure->heading.size())));
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Величина:"), this));
    choice->addWidget(figure_);
    choice->addStretch(1);
    layout->addLayout(choice);
    layout->addWidget(plot_, 1);
    QSharedPointer<QCPAxisTickerDateTime> dates(new QCPAxisTickerDateTime);
    dates->setDateTimeFormat(QStringLiteral("dd.MM.yyyy"));
    // The keys are counted without any time zone, so the labels must be read as UTC too; local
    // time could move a launch near midnight to another date.
    dates->setDateTimeSpec(Qt::UTC);
    plot_->xAxis->setTicker(dates);
    points_ = plot_->addGraph();
    points_->setLineStyle(QCPGraph::lsNone);
    points_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(0x30, 0x60, 0xB0), 4));
    points_->setName(QStringLiteral("Выпуски"));
    means_ = plot_->addGraph();
    means_->setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
    means_->setName(QStringLiteral("Среднее за месяц"));
    plot_->legend->setVisible(true);
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    connect(figure_, &QComboBox::currentIndexChanged, this, &KeyFigureSeries::ShowFigure);
    connect(plot_, &QCustomPlot::mousePress, this, [this](QMouseEvent* event) {
        if (event->button() != Qt::LeftButton)
            return;
        // FlightAt returns a copy, so the entry stays valid for the receivers even if one of them
        // calls SetEntries.
        if (const auto flight = FlightAt(event->position()))
            emit OpenFlightRequested(*flight);
    });
}

void KeyFigureSeries::SetEntries(const std::vector<ArchiveEntry>& entries) {
    entries_ = entries;
    ShowFigure();
}

void KeyFigureSeries::ChooseFigure(int index) {
    figure_->setCurrentIndex(index);
}

void KeyFigureSeries::ShowFigure() {
    // With nothing chosen the index is -1, and the first figure is drawn instead. The list must
    // hold at least one figure.
    const EntryColumn& figure =
        *SeriesFigures()[static_cast<std::size_t>(std::max(0, figure_->currentIndex()))];
    std::vector<std::pair<double, std::size_t>> points;
    std::map<std::pair<int, int>, RunningStatistic> months;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ArchiveEntry& entry = entries_[i];
        const auto value = FigureOf(figure, entry);
        if (!entry.launch || !value)
            continue;
        points.emplace_back(SecondsOf(*entry.launch), i);
        months[{entry.launch->year, entry.launch->month}].Add(*value);
    }
    // Sorted by time, then by index, because setData is told below that its keys are already in
    // order. shown_ is filled in the same pass, so point i belongs to entry shown_[i].
    std::sort(points.begin(), points.end());
    QVector<double> keys, values;
    shown_.clear();
    for (const auto& [seconds, index] : points) {
        keys << seconds;
        values << *FigureOf(figure, entries_[index]);
        shown_.push_back(index);
    }
    points_->setData(keys, values, true);
    QVector<double> monthKeys, monthMeans;
    for (const auto& [month, statistic] : months) {
        // Each mean stands at the 15th of its month, 00:00. The map is ordered by year and month,
        // so these keys ascend as well, and a month is in it only after at least one Add.
        monthKeys << SecondsOf(LaunchTime{month.first, month.second, 15, 0, 0});
        monthMeans << *statistic.Result().mean;
    }
    means_->setData(monthKeys, monthMeans, true);
    plot_->yAxis->setLabel(figure_->currentText());
    plot_->rescaleAxes();
    // Widened about the centre after the fit, so that the outermost points don't lie on the frame.
    plot_->xAxis->scaleRange(1.04);
    plot_->yAxis->scaleRange(1.1);
    plot_->replot();
}

// Compares squared pixel distances with 6 * 6 = 36: a point 3 across and 4 down gives 25 and is
// hit, one 5 and 5 away gives 50 and is not. Of points equally near, the later in time order wins.
std::optional<ArchiveEntry> KeyFigureSeries::FlightAt(QPointF pixel) const {
    std::optional<std::size_t> nearest;
    double best = kClickReach * kClickReach;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const auto point = points_->data()->at(static_cast<int>(i));
        const QPointF at = points_->coordsToPixels(point->key, point->value);
        const double distance = QPointF::dotProduct(at - pixel, at - pixel);
        if (distance <= best) {
            best = distance;
            nearest = shown_[i];
        }
    }
    if (!nearest)
        return std::nullopt;
    return entries_[*nearest];
}

} // namespace vkt
