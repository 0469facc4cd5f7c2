#include "archive/key_figures.h"

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"

#include <algorithm>

namespace vkt {

KeyFigures KeyFiguresOf(const tMyBaseArray<LevelRecord>& levels) {
    KeyFigures figures;
    if (levels.Empty())
        return figures;
    const SoundingAnalysis analysis = AnalyseSounding(BuildSounding(levels.Records()));
    if (!analysis.tropopauses.empty()) {
        const LevelPoint& first = analysis.tropopauses.front();
        figures.tropopausePressure = first.p;
        figures.tropopauseHeight = first.z;
        figures.tropopauseTemperature = first.t;
    }
    const auto strongest =
        std::max_element(analysis.maxWinds.begin(), analysis.maxWinds.end(),
                         [](const MaxWind& a, const MaxWind& b) { return a.speed < b.speed; });
    if (strongest != analysis.maxWinds.end()) {
        figures.maxWindSpeed = strongest->speed;
        figures.maxWindDirection = strongest->dir;
        figures.maxWindHeight = strongest->z;
    }
    if (!analysis.freezingLevels.empty())
        figures.freezingLevel = analysis.freezingLevels.front();
    figures.cape = analysis.surfaceBased.cape;
    figures.precipitableWater = analysis.indices.precipitableWater;
    return figures;
}

} // namespace vkt
