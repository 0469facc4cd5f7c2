/*
 * Turns times held as fractions of a day into axis steps, labels and drawing positions. The
 * ticker's overrides pick a step in whole seconds and label each tick through Label, which folds
 * values of 1.0 and beyond back into one day, so positions moved on by ContinuousTimesOfDay still
 * read as clock times.
 */
#include "ui/charts/day_time_ticker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vkt {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kHalfDay = 0.5;

} // namespace

bool ShowsTimesOfDay(const QCPAxis& axis) {
    return dynamic_cast<const DayTimeTicker*>(axis.ticker().data()) != nullptr;
}

std::vector<double> ContinuousTimesOfDay(std::span<const double> dayFractions) {
    std::vector<double> drawn(dayFractions.begin(), dayFractions.end());
    // Only this copy is sorted; the result keeps the input order. For 0.99, 0.01 the gap of 0.98
    // makes 0.99 the bound, giving 0.99, 1.01.
    std::vector<double> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    double widestGap = kHalfDay;
    std::optional<double> firstAfterGap; // the earliest time before midnight
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] - sorted[i - 1] > widestGap) {
            widestGap = sorted[i] - sorted[i - 1];
            firstAfterGap = sorted[i];
        }
    if (firstAfterGap)
        for (double& time : drawn)
            if (time < *firstAfterGap)
                time += 1;
    return drawn;
}

QString DayTimeTicker::Label(double dayFraction) {
    long long seconds = std::llround(dayFraction * kSecondsPerDay);
    // The second modulo brings negative values into range: -60 becomes 86340, or 23:59:0.
    seconds = ((seconds % 86400) + 86400) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60)
        .arg(seconds % 60);
}

double DayTimeTicker::getTickStep(const QCPRange& range) {
    // Steps a reader of a clock expects, in seconds.
    static constexpr std::array<double, 17> kSteps = {
        1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200};
    // 0.05 days at 5 ticks want 864 s, so 900 is taken.
    const double wanted = range.size() * kSecondsPerDay / (tickCount() + 1e-10);
    for (double step : kSteps)
        if (step >= wanted)
            return step / kSecondsPerDay;
    return kSteps.back() / kSecondsPerDay;
}

QString DayTimeTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    return Label(tick);
}

} // namespace vkt
