// analysis.csv of vktarchive-cli's --csv: one row per quantity and flight of the
// session's analyses (docs/cli-analysis.md).
#pragma once

#include "analysis/flight_analyses.h"

#include <filesystem>

namespace vkt {

// Writes folder/analysis.csv whole or not at all; throws DocumentWriteError when it cannot
// be written.
void WriteAnalysisCsv(const FlightAnalyses& analyses, const std::filesystem::path& folder);

} // namespace vkt
