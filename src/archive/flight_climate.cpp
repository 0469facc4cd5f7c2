#include "archive/flight_climate.h"

#include "archive/key_figures.h"
#include "temp/temp_decoder.h"

#include <cmath>

namespace vkt {

FlightClimate FlightClimateOf(const Sounding& sounding, const SoundingAnalysis& analysis) {
    FlightClimate climate;
    climate.surfaces = StandardSurfaceValuesOf(sounding);
    if (const MaxWind* strongest = StrongestMaxWind(analysis))
        climate.maxWindPressure = Rounded(strongest->p, 10); // as the key figures' pressures
    return climate;
}

std::optional<int> TempMismatchesOf(std::string_view tempText, const Sounding& sounding,
                                    const SoundingAnalysis& analysis, std::string_view flightName,
                                    std::span<const FlightLevelMark> marks) {
    const TempMessage message = DecodeTempMessage(tempText);
    if (message.parts.empty())
        return std::nullopt;
    return static_cast<int>(
        CheckTempMessage(message, {&sounding, &analysis, flightName, marks}).mismatches.size());
}

} // namespace vkt
