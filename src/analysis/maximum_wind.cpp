#include "analysis/maximum_wind.h"

#include <algorithm>
#include <cstddef>

namespace vkt {

namespace {

constexpr double LowestPressureAbove = 500.0; // hPa: only pressures below it
constexpr double LeastMaximum = 30.0;         // m/s, exceeded
constexpr double LeastDrop = 10.0;            // m/s, between two maxima

struct WindPoint {
    const SoundingLevel* level;
    double speed;
};

std::vector<WindPoint> WindsAbove500(const Sounding& sounding) {
    std::vector<WindPoint> winds;
    for (const SoundingLevel& level : sounding.levels)
        if (level.p < LowestPressureAbove && level.speed && level.dir)
            winds.push_back({&level, *level.speed});
    return winds;
}

// Local maxima above the least speed (a plateau counts once, at its lowest level), by
// decreasing speed, of equal speeds the lowest first.
std::vector<std::size_t> Candidates(const std::vector<WindPoint>& winds) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < winds.size(); ++i) {
        const double speed = winds[i].speed;
        const bool belowRises = i > 0 && winds[i - 1].speed >= speed;
        std::size_t j = i + 1;
        while (j < winds.size() && winds[j].speed == speed)
            ++j;
        const bool aboveRises = j < winds.size() && winds[j].speed > speed;
        if (speed > LeastMaximum && !belowRises && !aboveRises)
            candidates.push_back(i);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](std::size_t a, std::size_t b) { return winds[a].speed > winds[b].speed; });
    return candidates;
}

// Walking from the candidate in one direction (step +1 or -1), true when the speed drops by
// the least drop before a maximum already taken is met. Only the nearest taken maximum on
// each side matters: the least speed towards a farther one is lower still.
bool DropsBeforeTaken(const std::vector<WindPoint>& winds, std::size_t candidate, int step,
                      const std::vector<bool>& taken) {
    const double low = winds[candidate].speed - LeastDrop;
    const auto count = static_cast<std::ptrdiff_t>(winds.size());
    for (auto i = static_cast<std::ptrdiff_t>(candidate); i >= 0 && i < count; i += step) {
        const auto at = static_cast<std::size_t>(i);
        if (winds[at].speed <= low)
            return true;
        if (taken[at])
            return false;
    }
    return true;
}

} // namespace

std::vector<MaxWind> FindMaximumWinds(const Sounding& sounding) {
    const std::vector<WindPoint> winds = WindsAbove500(sounding);
    std::vector<bool> isTaken(winds.size(), false);
    std::vector<std::size_t> taken;
    for (std::size_t candidate : Candidates(winds))
        if (DropsBeforeTaken(winds, candidate, 1, isTaken) &&
            DropsBeforeTaken(winds, candidate, -1, isTaken)) {
            isTaken[candidate] = true;
            taken.push_back(candidate);
        }
    std::sort(taken.begin(), taken.end());
    std::vector<MaxWind> maxima;
    for (std::size_t i : taken) {
        const SoundingLevel& level = *winds[i].level;
        maxima.push_back({level.p, level.z, *level.speed, *level.dir});
    }
    return maxima;
}

} // namespace vkt
