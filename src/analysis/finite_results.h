// The last guard of the analysis' results: a value that came out NaN or infinite (it
// never should) is removed, and a note says so, so that none reaches a screen or the JSON.
#pragma once

#include "analysis/flight_comparison.h"
#include "analysis/sounding_analysis.h"

namespace vkt {

void DropNonFiniteValues(SoundingAnalysis& analysis);
void DropNonFiniteValues(FlightComparison& comparison);

// True when no value the guard looks at is NaN or infinite.
bool AllFinite(const SoundingAnalysis& analysis);
bool AllFinite(const FlightComparison& comparison);

// True when one of the notes is the guard's, i.e. it had to drop a value.
bool GuardDroppedValues(const AnalysisNotes& notes);

} // namespace vkt
