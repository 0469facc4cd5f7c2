#include "analysis/flight_analyses.h"

namespace vkt {

namespace {

std::optional<SoundingAnalysis> AnalysisOf(const std::optional<Sounding>& sounding) {
    if (!sounding)
        return std::nullopt;
    return AnalyseSounding(*sounding);
}

void CompareSoundings(FlightAnalyses& analyses) {
    analyses.comparison.reset();
    if (analyses.primarySounding && analyses.secondarySounding)
        analyses.comparison =
            CompareFlights(*analyses.primarySounding, *analyses.secondarySounding);
}

} // namespace

void AnalyseFlights(FlightAnalyses& analyses) {
    analyses.primary = AnalysisOf(analyses.primarySounding);
    analyses.secondary = AnalysisOf(analyses.secondarySounding);
    CompareSoundings(analyses);
}

void AnalyseSecondaryFlight(FlightAnalyses& analyses) {
    analyses.secondary = AnalysisOf(analyses.secondarySounding);
    CompareSoundings(analyses);
}

} // namespace vkt
