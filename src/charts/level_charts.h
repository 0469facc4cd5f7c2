// The processed levels of the primary sounding as vertical profiles (T1, U1 on ChrtTemp,
// D1, V1 on ChrtWind), with suspicious temperature levels labelled, and the special
// points of the flight's ".SPoints" file as hollow markers (Ds1, Vs1, Ts1, Us1).
#pragma once

#include "charts/series_catalogue.h"
#include "store/sounding_store.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vkt {

// A temperature falling faster than this with height (°C per metre, 13 °C/km) is
// suspicious, both between processed levels and between raw-profile samples.
inline constexpr double LapseLimit = 0.013;

// The label and point colour of a level whose temperature falls faster than the lapse
// limit, or jumps at a height that does not increase.
inline constexpr std::string_view SuspiciousLevelLabel = "?!";
inline constexpr Colour SuspiciousLevelColour = colours::Maroon;

// The special-points file of a flight: the primary file's name with its extension
// replaced by ".SPoints" ("A1.TAE3" gives "A1.SPoints").
std::string SpecialPointsFileName(std::string_view primaryFileName);

// Draws every level of store.PrimaryLevels (levels after store.PrimaryLastWindLevel give
// no wind points), empties the list, then reads the special points from
// specialPointsFile. A file that does not exist is skipped silently; the caller resolves
// the name's letter case in the flight's folder. The four blocks (wind direction, wind
// speed, temperature, humidity) each give a count line and that many lines of height in
// metres and value; the end of the file ends the points early, no point is made up.
// A count or number that is not a number throws InOutError; the points drawn before it
// stay on the charts. Adds to series that the caller has emptied; reports nothing.
void ShowPrimaryLevels(SoundingStore& store, SeriesCatalogue& series,
                       const std::filesystem::path& specialPointsFile);

} // namespace vkt
