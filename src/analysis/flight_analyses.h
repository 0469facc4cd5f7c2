// The analyses a session keeps: the soundings of the primary and the secondary flight,
// the analysis of each and their comparison when both exist.
#pragma once

#include "analysis/flight_comparison.h"
#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"

#include <optional>

namespace vkt {

struct FlightAnalyses {
    std::optional<Sounding> primarySounding, secondarySounding;
    std::optional<SoundingAnalysis> primary, secondary;
    std::optional<FlightComparison> comparison;
};

// Analyses both soundings afresh and compares them when both exist; a flight without a
// sounding has no analysis. Never throws.
void AnalyseFlights(FlightAnalyses& analyses);

// The same when the secondary sounding alone changed (loaded or cleared): the primary's
// analysis is kept, the secondary's made afresh and the comparison redone. Never throws.
void AnalyseSecondaryFlight(FlightAnalyses& analyses);

} // namespace vkt
