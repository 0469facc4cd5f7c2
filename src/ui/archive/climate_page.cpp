/*
 * Shows one month of a Climatology at a time: mean profile, wind speed chart and a line of means.
 * SetClimatology stores the data and relabels the list. A change of the list's row, by hand or
 * through ChooseMonth, runs ShowMonth, which refills the three views from climatology_. Row 0 is
 * January and also item 0 of climatology_.months, so the months must stay in calendar order.
 */
#include "ui/archive/climate_page.h"

#include "analysis/column.h"
#include "ui/diagram/aerological_diagram_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <cmath>

namespace vkt {

namespace {

// A mean of 231.4 with a deviation of 12.6 and no decimals reads "231 ± 13 гПа". Without a
// deviation the "±" part is dropped, and without a mean a dash stands alone, with no unit.
QString Mean(const Statistic& statistic, int decimals, const char* unit) {
    if (!statistic.mean)
        return QStringLiteral("—");
    QString text = QString::number(*statistic.mean, 'f', decimals);
    if (statistic.sd)
        text += QStringLiteral(" ± ") + QString::number(*statistic.sd, 'f', decimals);
    return text + QStringLiteral(" ") + QString::fromUtf8(unit);
}

} // namespace

QString MonthName(int month) {
    static const char* const names[] = {"Январь",   "Февраль", "Март",   "Апрель",
                                        "Май",      "Июнь",    "Июль",   "Август",
                                        "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    // A number outside 1 to 12 gives an empty string instead of reading past the array.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

Sounding MeanSounding(const MonthClimate& month) {
    Sounding sounding;
    for (const SurfaceClimate& surface : month.levels) {
        // A level needs both height and temperature, so a surface lacking either is left out. A
        // missing dew point, humidity or wind does not drop the level.
        if (!surface.z.mean || !surface.t.mean)
            continue;
        SoundingLevel level;
        level.p = surface.p;
        level.z = *surface.z.mean;
        level.t = *surface.t.mean;
        level.td = surface.td.mean;
        level.rh = surface.rh.mean;
        // Speed and direction come from the mean vector: components 3 and 4 give 5. Opposite winds
        // cancel, so u of 10 and -10 with no v gives 0. ShowWindSpeed draws the separate speed
        // statistic instead.
        if (surface.u.mean && surface.v.mean) {
            level.speed = std::hypot(*surface.u.mean, *surface.v.mean);
            level.dir = WindDirectionOf(*surface.u.mean, *surface.v.mean);
        }
        sounding.levels.push_back(level);
    }
    return sounding;
}

ClimatePage::ClimatePage(QWidget* parent)
    : QWidget(parent), months_(new QListWidget(this)), diagram_(new AerologicalDiagramView(this)),
      speed_(new QCustomPlot(this)), summary_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    months_->setMaximumWidth(150);
    for (int month = 1; month <= 12; ++month)
        months_->addItem(MonthName(month));
    speed_->setMinimumWidth(160);
    speed_->setMaximumWidth(220);
    speed_->xAxis->setLabel(QStringLiteral("Ветер, м/с"));
    speed_->yAxis->setLabel(QStringLiteral("p, гПа"));
    // A logarithmic axis cannot reach zero, so the range starts at 10. Reversed, it puts high
    // pressure at the bottom, as in the atmosphere.
    speed_->yAxis->setScaleType(QCPAxis::stLogarithmic);
    speed_->yAxis->setRangeReversed(true);
    speed_->yAxis->setRange(10, 1050);
    speed_->yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    speed_->xAxis->ticker()->setTickCount(3);
    body->addWidget(months_);
    body->addWidget(diagram_, 1);
    body->addWidget(speed_);
    layout->addLayout(body, 1);
    layout->addWidget(summary_);
    connect(months_, &QListWidget::currentRowChanged, this, &ClimatePage::ShowMonth);
    // Selecting the first row raises currentRowChanged, so ShowMonth already runs here, on the
    // default climatology_. All the views must be created and set up before this line.
    months_->setCurrentRow(0);
}

void ClimatePage::SetClimatology(const Climatology& climatology) {
    climatology_ = climatology;
    // A month's number picks its row, month 1 being row 0, so the list needs its twelve items by
    // now.
    for (const MonthClimate& month : climatology_.months)
        months_->item(month.month - 1)
            ->setText(QStringLiteral("%1 (%2)").arg(MonthName(month.month)).arg(month.flights));
    // New labels do not change the current row, so no signal comes and the views have to be
    // refilled explicitly.
    ShowMonth();
}

void ClimatePage::ChooseMonth(int month) {
    months_->setCurrentRow(month - 1);
}

int ClimatePage::ChosenMonth() const {
    return months_->currentRow() + 1;
}

void ClimatePage::ShowMonth() {
    // With no row selected currentRow is -1, and January is shown.
    const int row = std::max(0, months_->currentRow());
    const MonthClimate& month = climatology_.months[static_cast<std::size_t>(row)];
    mean_ = MeanSounding(month);
    // The diagram gets the address of mean_, so the sounding has to be a member and not a local.
    // As mean_ is overwritten in place, SetContent follows each time.
    diagram_->SetContent({&mean_, nullptr, nullptr});
    // The month is copied into shared ownership, so replacing climatology_ later does not alter
    // what the diagram was given.
    diagram_->SetClimate(month.flights > 0 ? std::make_shared<const MonthClimate>(month) : nullptr);
    ShowWindSpeed(month);
    // The return comes after the diagram and chart are refilled, so an empty month does not leave
    // the previous month's curves standing.
    if (month.flights == 0) {
        summary_->setText(QStringLiteral("%1: выпусков нет").arg(MonthName(month.month)));
        return;
    }
    summary_->setText(
        QStringLiteral("%1: выпусков %2.   Тропопауза: %3, %4, %5.   Максимальный ветер: %6 на %7.")
            .arg(MonthName(month.month))
            .arg(month.flights)
            .arg(Mean(month.tropopause.p, 0, "гПа"), Mean(month.tropopause.z, 0, "м"),
                 Mean(month.tropopause.t, 1, "°C"), Mean(month.maxWind.speed, 1, "м/с"),
                 Mean(month.maxWind.z, 0, "м")));
}

// These are curves and not graphs because QCPGraph sorts its points by x, which would scramble a
// speed that rises and falls with height. The plot owns the curves, and clearPlottables deletes
// the old ones.
void ClimatePage::ShowWindSpeed(const MonthClimate& month) {
    speed_->clearPlottables();
    auto* mean = new QCPCurve(speed_->xAxis, speed_->yAxis);
    auto* low = new QCPCurve(speed_->xAxis, speed_->yAxis);
    auto* high = new QCPCurve(speed_->xAxis, speed_->yAxis);
    double fastest = 10;
    for (const SurfaceClimate& surface : month.levels) {
        if (!surface.speed.mean)
            continue;
        const double sd = surface.speed.sd.value_or(0);
        mean->addData(*surface.speed.mean, surface.p);
        // The lower edge stops at zero: a mean of 3 with a deviation of 5 gives a band from 0 to
        // 8.
        low->addData(std::max(0.0, *surface.speed.mean - sd), surface.p);
        high->addData(*surface.speed.mean + sd, surface.p);
        fastest = std::max(fastest, *surface.speed.mean + sd);
    }
    mean->setPen(QPen(QColor(0x20, 0x40, 0xA0), 2));
    for (QCPCurve* edge : {low, high})
        edge->setPen(QPen(QColor(0x20, 0x40, 0xA0, 120), 1, Qt::DashLine));
    // Rounded up to a full ten: 23.4 gives an axis to 30. As fastest starts at 10, a month without
    // wind still gets a valid range from 0 to 10.
    speed_->xAxis->setRange(0, std::ceil(fastest / 10) * 10);
    speed_->replot();
}

} // namespace vkt
