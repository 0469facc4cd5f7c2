#include "analysis/zero_levels.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace vkt {

namespace {

// Crossings of zero by a profile of count points with heights z(i); warm(i) says whether
// the value is >= 0, value(i) gives it (asked only beside a crossing).
template <class Height, class Warm, class Value>
std::vector<double> ZeroCrossings(std::size_t count, Height z, Warm warm, Value value) {
    std::vector<double> crossings;
    bool warmBelow = count > 0 && warm(0);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const bool warmAbove = warm(i + 1);
        if (std::exchange(warmBelow, warmAbove) == warmAbove)
            continue;
        const double a = value(i);
        const double b = value(i + 1);
        const double share = a == b ? 0.0 : std::clamp(a / (a - b), 0.0, 1.0);
        const double height = z(i) + share * (z(i + 1) - z(i));
        if (!crossings.empty() && crossings.back() == height)
            crossings.pop_back(); // down to zero and back: a touch, no crossing
        else
            crossings.push_back(height);
    }
    return crossings;
}

} // namespace

std::vector<double> FreezingLevels(const Sounding& sounding) {
    const std::vector<SoundingLevel>& levels = sounding.levels;
    return ZeroCrossings(
        levels.size(), [&](std::size_t i) { return levels[i].z; },
        [&](std::size_t i) { return levels[i].t >= 0.0; },
        [&](std::size_t i) { return levels[i].t; });
}

std::vector<double> WetBulbZeroLevels(const Sounding& sounding) {
    std::vector<const SoundingLevel*> moist;
    for (const SoundingLevel& level : sounding.levels)
        if (level.td)
            moist.push_back(&level);
    std::vector<std::optional<double>> wetBulb(moist.size());
    const auto value = [&](std::size_t i) {
        if (!wetBulb[i]) {
            const SoundingLevel& level = *moist[i];
            const double t = level.t + ZeroCelsius;
            const double td = *level.td + ZeroCelsius;
            wetBulb[i] = WetBulbTemperature(level.p, t, td).value_or(t) - ZeroCelsius;
        }
        return *wetBulb[i];
    };
    // Td <= Tw <= T: the sign is known unless Td <= 0 <= T. Then air and its wet bulb share
    // a pseudo-adiabat, so Bolton's theta-e against that of saturated air at 0 °C tells the
    // sign too, unless the two lie within his formula's error of each other.
    constexpr double ThetaEMargin = 3.0; // K, about 1.5 K of wet-bulb temperature
    const auto warm = [&](std::size_t i) {
        const SoundingLevel& level = *moist[i];
        if (level.t < 0.0 || *level.td > 0.0)
            return *level.td > 0.0;
        const double excess = EquivalentPotentialTemperature(level.p, level.t + ZeroCelsius,
                                                             *level.td + ZeroCelsius) -
                              EquivalentPotentialTemperature(level.p, ZeroCelsius, ZeroCelsius);
        if (std::abs(excess) > ThetaEMargin)
            return excess > 0.0;
        return value(i) >= 0.0;
    };
    return ZeroCrossings(
        moist.size(), [&](std::size_t i) { return moist[i]->z; }, warm, value);
}

} // namespace vkt
