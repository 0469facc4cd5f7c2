#include "analysis/flight_analyses.h"

namespace vkt {

namespace {

std::optional<SoundingAnalysis> AnalysisOf(const std::optional<Sounding>& sounding) {
    if (!sounding)
        return std::nullopt;
    return AnalyseSounding(*sounding);
}

} // namespace

void AnalyseFlights(FlightAnalyses& analyses) {
    analyses.primary = AnalysisOf(analyses.primarySounding);
    analyses.secondary = AnalysisOf(analyses.secondarySounding);
    analyses.comparison.reset();
    if (analyses.primarySounding && analyses.secondarySounding)
        analyses.comparison =
            CompareFlights(*analyses.primarySounding, *analyses.secondarySounding);
}

} // namespace vkt
