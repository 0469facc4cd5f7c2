// The web page that shows a flight on a static map image: one image whose address asks
// the static-map service for a 500 x 500 map with a marker at the station and the
// balloon's path as a blue line. The page is code page 1251 text with CR LF line ends;
// the map is fetched by the browser that opens it.
#pragma once

#include "export/station_info.h"
#include "export/trajectory.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vkt {

inline constexpr std::string_view StaticMapPageExtension = ".htm";
inline constexpr std::string_view GoogleStaticMapsEndpoint = "https://maps.googleapis.com";

// The page's bytes. points: TrajectoryPoints of the station; baseName: the flight's file
// name without folder and extension (UTF-8); endpoint: scheme and host of the service,
// already checked to hold no blank, quote or markup character (it stands unquoted in the
// image address). Throws std::out_of_range for a coordinate the path cannot encode.
std::string StaticMapPageText(const StationInfo& station, std::span<const TrajectoryPoint> points,
                              std::string_view baseName,
                              std::string_view endpoint = GoogleStaticMapsEndpoint);

// Writes the page to the given file (the flight's base name with ".htm", in the flight's
// folder), replacing an earlier page only once the whole page is written; the title
// names the file's base name. Throws DocumentWriteError when the page cannot be formed
// (step Compose, the file untouched) or written.
void WriteStaticMapPage(const std::filesystem::path& page, const StationInfo& station,
                        std::span<const TrajectoryPoint> points,
                        std::string_view endpoint = GoogleStaticMapsEndpoint);

} // namespace vkt
