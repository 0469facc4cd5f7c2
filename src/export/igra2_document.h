// Soundings as an IGRA 2 station file (NOAA NCEI's Integrated Global Radiosonde Archive,
// version 2.2 sounding data): for each sounding a header record ("#", station identifier,
// nominal date and hour, release time, number of levels, data sources, latitude and
// longitude), then one fixed-column data record per level (level types, elapsed time,
// pressure in Pa, geopotential height, temperature, relative humidity, dew-point
// depression, wind direction and speed), missing values -9999. ASCII, LF line ends.
#pragma once

#include "export/exchange_flight.h"

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vkt {

inline constexpr std::string_view Igra2DocumentExtension = ".txt";

// The FIPS country code of the station identifiers: every ground system whose files this
// viewer reads is a Russian upper-air system.
inline constexpr std::string_view Igra2CountryCode = "RS";

// What a flight lacks for the format: the front ends word it in their own language.
enum class Igra2Gap { StationIndex, LaunchTime, LevelCount };

// A flight the format cannot hold: no WMO index, no launch date and time, or more levels
// than the header's count holds.
class Igra2Unwritable : public std::invalid_argument {
public:
    Igra2Unwritable(Igra2Gap gap, const std::string& what)
        : std::invalid_argument(what), gap_(gap) {}
    Igra2Gap Gap() const { return gap_; }

private:
    Igra2Gap gap_;
};

// "RSM00027612": the country code, "M" for a WMO station, the index in eight digits.
std::string Igra2StationId(int wmoIndex);

// One sounding: its header record and its data records, each ended by LF. Throws
// Igra2Unwritable for a flight without index or launch.
std::string Igra2SoundingText(const ExchangeFlight& flight);

// Writes the soundings (in the order given) as one station file, replacing an earlier
// file only once the whole file is written. Throws Igra2Unwritable before anything is
// written, DocumentWriteError when the file cannot be written.
void WriteIgra2Document(const std::filesystem::path& document,
                        std::span<const ExchangeFlight> flights);

} // namespace vkt
