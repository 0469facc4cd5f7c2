// What the climatology of an archive takes from each flight beyond its key figures: the
// values at the standard surfaces, the pressure of the strongest maximum wind, and how
// the flight's КН-04 message compares with the flight. Worked out once, when the flight
// is summarised, and kept in the scan cache beside the entry.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "archive/standard_surfaces.h"
#include "temp/temp_check.h"

#include <optional>
#include <span>
#include <string_view>

namespace vkt {

struct FlightClimate {
    StandardSurfaceValues surfaces;
    std::optional<double> maxWindPressure; // hPa, of the strongest maximum wind
    // Disagreements of the КН-04 message with the flight; none without a message.
    std::optional<int> tempMismatches;

    bool operator==(const FlightClimate&) const = default;
};

// The surfaces and the maximum wind; the КН-04 comparison is left to the caller.
FlightClimate FlightClimateOf(const Sounding& sounding, const SoundingAnalysis& analysis);

// The number of disagreements of the КН-04 text with the flight (its file name gives the
// day and hour, its level table's marks the levels the ground system marked), as the
// session checks a loaded flight; none when the text holds no part of a message.
std::optional<int> TempMismatchesOf(std::string_view tempText, const Sounding& sounding,
                                    const SoundingAnalysis& analysis, std::string_view flightName,
                                    std::span<const FlightLevelMark> marks);

} // namespace vkt
