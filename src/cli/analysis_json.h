// The "analysis" key of vktarchive-cli's JSON: the analyses of the primary and secondary
// flights and their comparison (shape in docs/cli-analysis.md).
#pragma once

#include "analysis/flight_analyses.h"

#include <string>

namespace vkt {

// The value of the key: {"primary":...,"secondary":...,"comparison":...}.
std::string AnalysisJson(const FlightAnalyses& analyses);

} // namespace vkt
