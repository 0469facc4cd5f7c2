// Tick labels for a time of day held as a fraction of a day (the TD telemetry periods):
// "h:n:s", hours, minutes and seconds without leading zeros, at whole-second steps.
#pragma once

#include <qcustomplot.h>

namespace vkt {

class DayTimeTicker : public QCPAxisTicker {
public:
    static QString Label(double dayFraction);

protected:
    double getTickStep(const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;
};

} // namespace vkt
