// Tick labels for a time of day held as a fraction of a day (the TD telemetry periods):
// "h:n:s", hours, minutes and seconds without leading zeros, at whole-second steps.
// A flight that passes midnight is drawn on past 24:00 (1.0 and beyond), its labels
// still the times of day, so that its curves stay continuous.
#pragma once

#include <qcustomplot.h>

#include <span>
#include <vector>

namespace vkt {

// Whether the axis labels its values as times of day.
bool ShowsTimesOfDay(const QCPAxis& axis);

// Where the times of day of a flight are drawn. A flight lasts much less than half a day,
// so when its times leave a gap of more than half a day (those after midnight at the
// start of the day, those before it at the end), the times before that gap have passed
// midnight and go on past 24:00. 23:50, 0:10 (in any order) give 23:50, 24:10. The
// series keep their times as read.
std::vector<double> ContinuousTimesOfDay(std::span<const double> dayFractions);

class DayTimeTicker : public QCPAxisTicker {
public:
    static QString Label(double dayFraction);

protected:
    double getTickStep(const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;
};

} // namespace vkt
