// The processed levels of the primary and the secondary flight as one CSV table (UTF-8,
// "." as the decimal separator, LF line ends): a header line naming each column with its
// unit, then one line per level of each flight: the measured values, the quantities
// derived from them (potential and equivalent potential temperature, mixing ratio, wind
// components) and the marks of the sounding's analysis. An empty field is a value the
// level lacks.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vkt {

inline constexpr std::string_view LevelTableExtension = ".csv";

struct LevelTableFlight {
    std::string_view role; // "primary" or "secondary", the first column
    const Sounding& sounding;
    const SoundingAnalysis* analysis; // none: no marks
};

// The marks column: "tropopause", "max_wind" and "lcl", separated by ";", each on the
// level nearest to it in pressure (the lifting condensation level of the surface parcel
// rarely falls on a level).
std::string LevelTableText(std::span<const LevelTableFlight> flights);

// Writes the table to the file the operator chose, replacing an earlier one only once the
// whole table is written. Throws DocumentWriteError when it cannot be written.
void WriteLevelTable(const std::filesystem::path& table, std::span<const LevelTableFlight> flights);

} // namespace vkt
