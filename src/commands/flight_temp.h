// The КН-04 message of a flight as the session keeps it: decoded from the list-box
// lines of its text, and checked against the flight once the flight is analysed.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "temp/temp_check.h"
#include "temp/temp_message.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

struct FlightTemp {
    TempMessage message;
    std::vector<TempMismatch> mismatches;
    std::size_t firstLine = 0; // the list-box line of the message's line 0
};

// The message in lines[firstLine...].
FlightTemp DecodeFlightTemp(const std::vector<std::string>& lines, std::size_t firstLine);

// Checks the message against the flight afresh; a flight without a sounding or an
// analysis has only its day and hour checked.
void CheckFlightTemp(FlightTemp& temp, const std::optional<Sounding>& sounding,
                     const std::optional<SoundingAnalysis>& analysis, std::string_view flightName);

} // namespace vkt
