#include "temp/flight_values.h"

#include "analysis/thermodynamics.h"
#include "processing/wind_vector.h"

#include <algorithm>
#include <cmath>

namespace vkt {

namespace {

// Pressures closer than this are the same level (hPa).
constexpr double SamePressure = 0.005;
// The humidity of a processed level is rounded to whole percent.
constexpr double HumidityRounding = 0.5;

FlightValues ValuesOf(const SoundingLevel& level) {
    return {level.p, level.z, level.t, level.td, level.rh, level.dir, level.speed};
}

template <class Value>
std::optional<Value> Between(const std::optional<Value>& a, const std::optional<Value>& b,
                             double frac) {
    if (!a || !b)
        return std::nullopt;
    return LinInterp(*a, *b, frac);
}

FlightValues Interpolated(const SoundingLevel& below, const SoundingLevel& above, double p) {
    const double frac = (std::log(p) - std::log(below.p)) / (std::log(above.p) - std::log(below.p));
    FlightValues values{p,
                        LinInterp(below.z, above.z, frac),
                        LinInterp(below.t, above.t, frac),
                        Between(below.td, above.td, frac),
                        Between(below.rh, above.rh, frac),
                        {},
                        {}};
    if (below.dir && below.speed && above.dir && above.speed) {
        float dir = 0;
        float speed = 0;
        WindInterpolate(static_cast<float>(*below.dir), static_cast<float>(*below.speed),
                        static_cast<float>(*above.dir), static_cast<float>(*above.speed),
                        static_cast<float>(frac), dir, speed);
        values.dir = dir;
        values.speed = speed;
    }
    return values;
}

} // namespace

std::optional<FlightValues> FlightValuesAt(const Sounding& sounding, double p) {
    const auto& levels = sounding.levels;
    if (levels.empty() || !(p > 0))
        return std::nullopt;
    // Levels by decreasing pressure: the first level whose pressure is not above p.
    const auto at = std::partition_point(levels.begin(), levels.end(), [p](const SoundingLevel& l) {
        return l.p > p + SamePressure;
    });
    if (at != levels.end() && std::fabs(at->p - p) <= SamePressure)
        return ValuesOf(*at);
    if (at == levels.begin() || at == levels.end())
        return std::nullopt;
    return Interpolated(*(at - 1), *at, p);
}

std::optional<FlightSpan> FlightSpanAt(const Sounding& sounding, double p, double halfStep) {
    FlightSpan span;
    const double reach = halfStep + SamePressure;
    double nearest = reach;
    for (const SoundingLevel& level : sounding.levels) {
        const double distance = std::fabs(level.p - p);
        if (distance > reach)
            continue;
        span.candidates.push_back(ValuesOf(level));
        if (distance <= nearest) {
            nearest = distance;
            span.at = span.candidates.back();
        }
    }
    if (!span.candidates.empty())
        return span;
    const auto at = FlightValuesAt(sounding, p);
    if (!at)
        return std::nullopt;
    span.at = *at;
    span.interpolated = true;
    span.candidates = {FlightValuesAt(sounding, p + halfStep).value_or(*at),
                       FlightValuesAt(sounding, p - halfStep).value_or(*at)};
    return span;
}

DepressionRange DepressionRangeOf(double t, double rh) {
    DepressionRange range;
    if (const auto moist = DewPointFromHumidity(t, std::min(rh + HumidityRounding, 100.0)))
        range.low = std::max(0.0, t - *moist);
    if (rh - HumidityRounding > 0)
        if (const auto dry = DewPointFromHumidity(t, rh - HumidityRounding))
            range.high = std::max(range.low, t - *dry);
    return range;
}

} // namespace vkt
