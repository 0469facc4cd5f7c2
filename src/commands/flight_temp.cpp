#include "commands/flight_temp.h"

#include "temp/flight_level_marks.h"
#include "temp/temp_decoder.h"

#include <algorithm>

namespace vkt {

FlightTemp DecodeFlightTemp(const std::vector<std::string>& lines, std::size_t firstLine) {
    std::string text;
    for (std::size_t i = firstLine; i < lines.size(); ++i) {
        text += lines[i];
        text += '\n';
    }
    FlightTemp temp;
    temp.message = DecodeTempMessage(text);
    temp.firstLine = firstLine;
    temp.marks = FlightLevelMarks(std::span(lines).first(std::min(firstLine, lines.size())));
    return temp;
}

void CheckFlightTemp(FlightTemp& temp, const std::optional<Sounding>& sounding,
                     const std::optional<SoundingAnalysis>& analysis, std::string_view flightName) {
    TempCheckResult result =
        CheckTempMessage(temp.message, {sounding ? &*sounding : nullptr,
                                        analysis ? &*analysis : nullptr, flightName, temp.marks});
    temp.compared = result.Compared();
    temp.flightLevels = result.flightLevels;
    temp.mismatches = std::move(result.mismatches);
    temp.rows = std::move(result.rows);
}

} // namespace vkt
