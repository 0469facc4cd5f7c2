#include "commands/flight_temp.h"

#include "temp/temp_decoder.h"

namespace vkt {

FlightTemp DecodeFlightTemp(const std::vector<std::string>& lines, std::size_t firstLine) {
    std::string text;
    for (std::size_t i = firstLine; i < lines.size(); ++i) {
        text += lines[i];
        text += '\n';
    }
    return {DecodeTempMessage(text), {}, firstLine};
}

void CheckFlightTemp(FlightTemp& temp, const std::optional<Sounding>& sounding,
                     const std::optional<SoundingAnalysis>& analysis, std::string_view flightName) {
    temp.mismatches = CheckTempMessage(temp.message, {sounding ? &*sounding : nullptr,
                                                      analysis ? &*analysis : nullptr, flightName});
}

} // namespace vkt
