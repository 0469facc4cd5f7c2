// What a chart series shows, in words for the operator with its unit: the caption of the
// legend, the chart editor's list of series and the copied data. The JSON, the CSV files
// and every look-up keep the series' names.
#pragma once

#include <string_view>

namespace vkt {

// "T, °C (профиль)" for T1 ...; the name itself for a name outside the catalogue.
std::string_view SeriesCaption(std::string_view seriesName);

} // namespace vkt
