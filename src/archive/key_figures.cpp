#include "archive/key_figures.h"

#include "analysis/sounding_analysis.h"

#include <algorithm>
#include <cmath>

namespace vkt {

namespace {

constexpr int Tenth = 10;
constexpr int Whole = 1;

void Round(KeyFigures& figures) {
    figures.tropopausePressure = Rounded(figures.tropopausePressure, Tenth);
    figures.tropopauseHeight = Rounded(figures.tropopauseHeight, Whole);
    figures.tropopauseTemperature = Rounded(figures.tropopauseTemperature, Tenth);
    figures.maxWindSpeed = Rounded(figures.maxWindSpeed, Tenth);
    figures.maxWindDirection = Rounded(figures.maxWindDirection, Whole);
    figures.maxWindHeight = Rounded(figures.maxWindHeight, Whole);
    figures.freezingLevel = Rounded(figures.freezingLevel, Whole);
    figures.cape = Rounded(figures.cape, Whole);
    figures.precipitableWater = Rounded(figures.precipitableWater, Tenth);
}

} // namespace

// Divided, not multiplied by the step: 68 * 0.1 is 6.800000000000001, 68 / 10 is 6.8;
// + 0.0 turns a rounded -0.04 into 0, not -0.
std::optional<double> Rounded(std::optional<double> value, int partsPerUnit) {
    if (!value)
        return value;
    return std::round(*value * partsPerUnit) / partsPerUnit + 0.0;
}

const MaxWind* StrongestMaxWind(const SoundingAnalysis& analysis) {
    const auto strongest =
        std::max_element(analysis.maxWinds.begin(), analysis.maxWinds.end(),
                         [](const MaxWind& a, const MaxWind& b) { return a.speed < b.speed; });
    return strongest != analysis.maxWinds.end() ? &*strongest : nullptr;
}

KeyFigures KeyFiguresOf(const SoundingAnalysis& analysis) {
    KeyFigures figures;
    if (!analysis.tropopauses.empty()) {
        const LevelPoint& first = analysis.tropopauses.front();
        figures.tropopausePressure = first.p;
        figures.tropopauseHeight = first.z;
        figures.tropopauseTemperature = first.t;
    }
    if (const MaxWind* strongest = StrongestMaxWind(analysis)) {
        figures.maxWindSpeed = strongest->speed;
        figures.maxWindDirection = strongest->dir;
        figures.maxWindHeight = strongest->z;
    }
    if (!analysis.freezingLevels.empty())
        figures.freezingLevel = analysis.freezingLevels.front();
    figures.cape = analysis.surfaceBased.cape;
    figures.precipitableWater = analysis.indices.precipitableWater;
    Round(figures);
    return figures;
}

} // namespace vkt
