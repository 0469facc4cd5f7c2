// The last guard of the analysis' results: a value that came out NaN or infinite (it
// never should) is removed, and a note says so, so that none reaches a screen or the JSON.
#pragma once

#include "analysis/flight_comparison.h"
#include "analysis/sounding_analysis.h"

namespace vkt {

void DropNonFiniteValues(SoundingAnalysis& analysis);
void DropNonFiniteValues(FlightComparison& comparison);

} // namespace vkt
