// The analysis in the window's and the report's words: its reasons, its method line and
// its layer names in Russian. The command line's JSON keeps the analysis's English.
#pragma once

#include "analysis/analysis_note.h"
#include "analysis/flight_comparison.h"

#include <string>
#include <string_view>

namespace vkt {

// The method line: how the LCL, the moist ascent and CAPE/CIN are computed.
std::string_view MethodInRussian();

// The reason with whom it is about: "приземная частица: нет уровня свободной конвекции ...".
std::string NoteInRussian(const AnalysisNote& note);

// "0–1 км" for a height layer, "земля–850 гПа" and "850–700 гПа" for the pressure layers.
std::string HeightLayerInRussian(const LayerStatistics& layer);
std::string PressureLayerInRussian(const LayerStatistics& layer);

} // namespace vkt
