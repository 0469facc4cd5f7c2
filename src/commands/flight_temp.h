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
    std::size_t firstLine = 0; // the list-box line of the message's line 0
    std::vector<TempMismatch> mismatches;
    std::vector<TempCheckRow> rows;     // every decoded level as checked
    bool flightLevels = false;          // the flight had processed levels to compare with
    bool compared = false;              // any value was held against the flight
    std::vector<FlightLevelMark> marks; // the level table's own marks
};

// The message in lines[firstLine...]; the flight's level table, with its level marks,
// in the lines before.
FlightTemp DecodeFlightTemp(const std::vector<std::string>& lines, std::size_t firstLine);

// Checks the message against the flight afresh; a flight without a sounding or an
// analysis has only its day and hour checked.
void CheckFlightTemp(FlightTemp& temp, const std::optional<Sounding>& sounding,
                     const std::optional<SoundingAnalysis>& analysis, std::string_view flightName);

} // namespace vkt
