#include "diagram/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vkt {
namespace {

constexpr double kMantissas[] = {1, 2, 2.5, 5};

int DecimalsOf(double step) {
    for (int decimals = 0; decimals < 12; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return decimals;
    }
    return 12;
}

} // namespace

std::string TickText(double value, double step) {
    if (std::abs(value) < step * 1e-9)
        value = 0; // no "-0"
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", DecimalsOf(step), value);
    return text;
}

std::vector<double> TicksOf(double lower, double upper, double step) {
    std::vector<double> ticks;
    if (!(step > 0) || !std::isfinite(lower) || !std::isfinite(upper) || upper < lower)
        return ticks;
    for (double k = std::ceil(lower / step - 1e-9); k * step <= upper + step * 1e-9; k += 1)
        ticks.push_back(k * step);
    return ticks;
}

double TickStep(double lower, double upper, double pixels,
                const std::function<double(const std::string&)>& labelWidth, double gap) {
    const double span = upper - lower;
    if (!(span > 0) || !std::isfinite(span) || !(pixels > 0))
        return 1;
    for (double power = std::pow(10.0, std::floor(std::log10(span)) - 3); power <= span * 10;
         power *= 10)
        for (double mantissa : kMantissas) {
            const double step = mantissa * power;
            const std::vector<double> ticks = TicksOf(lower, upper, step);
            if (ticks.size() > 200)
                continue;
            double widest = 0;
            for (double tick : ticks)
                widest = std::max(widest, labelWidth(TickText(tick, step)));
            if (step / span * pixels >= widest + gap)
                return step;
        }
    return span;
}

} // namespace vkt
