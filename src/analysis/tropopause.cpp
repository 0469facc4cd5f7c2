#include "analysis/tropopause.h"

namespace vkt {

namespace {

constexpr double HighestTropopausePressure = 500.0; // hPa: searched at this or lower
constexpr double TropopauseLapse = 2.0;             // K/km
constexpr double TropopauseDepth = 2000.0;          // m
constexpr double RenewedLapse = 3.0;                // K/km
constexpr double RenewedDepth = 1000.0;             // m

// True when the lapse rate from level i to the next one, and to every further level within
// depth above i, satisfies the test.
template <class Test>
bool HoldsAbove(const std::vector<SoundingLevel>& levels, std::size_t i, double depth, Test test) {
    for (std::size_t j = i + 1; j < levels.size(); ++j) {
        if (j > i + 1 && levels[j].z - levels[i].z > depth)
            break;
        if (!test(LapseRate(levels, i, j)))
            return false;
    }
    return i + 1 < levels.size();
}

std::size_t FirstTropopauseFrom(const std::vector<SoundingLevel>& levels, std::size_t from) {
    for (std::size_t i = from; i + 1 < levels.size(); ++i)
        if (levels[i].p <= HighestTropopausePressure &&
            HoldsAbove(levels, i, TropopauseDepth,
                       [](double lapse) { return lapse <= TropopauseLapse; }))
            return i;
    return levels.size();
}

std::size_t RenewedLapseFrom(const std::vector<SoundingLevel>& levels, std::size_t from) {
    for (std::size_t i = from; i + 1 < levels.size(); ++i)
        if (HoldsAbove(levels, i, RenewedDepth, [](double lapse) { return lapse > RenewedLapse; }))
            return i;
    return levels.size();
}

} // namespace

double LapseRate(const std::vector<SoundingLevel>& levels, std::size_t i, std::size_t j) {
    return -(levels[j].t - levels[i].t) / (levels[j].z - levels[i].z) * 1000.0;
}

std::vector<LevelPoint> FindTropopauses(const Sounding& sounding) {
    const std::vector<SoundingLevel>& levels = sounding.levels;
    std::vector<LevelPoint> tropopauses;
    std::size_t i = FirstTropopauseFrom(levels, 0);
    while (i < levels.size()) {
        tropopauses.push_back({levels[i].p, levels[i].z, levels[i].t});
        const std::size_t renewed = RenewedLapseFrom(levels, i + 1);
        i = renewed < levels.size() ? FirstTropopauseFrom(levels, renewed) : levels.size();
    }
    return tropopauses;
}

} // namespace vkt
