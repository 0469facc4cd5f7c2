// The balloon's path as a KML 2.2 document for a 3D globe viewer: one placemark with a
// line string of (longitude, latitude, altitude) points from the station up the ascent,
// drawn at absolute altitudes and extruded to the ground, and a camera over the station.
// UTF-8 text with LF line ends.
#pragma once

#include "export/station_info.h"
#include "export/trajectory.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vkt {

inline constexpr std::string_view KmlDocumentExtension = ".kml";

// The document's bytes. points: TrajectoryPoints of the station (the first is the
// station at its height above sea level); baseName: the flight's file name without
// folder and extension (UTF-8), named in the placemark.
std::string KmlDocumentText(const StationInfo& station, std::span<const TrajectoryPoint> points,
                            std::string_view baseName);

// Writes the document to the given file (the flight's base name with ".kml", in the
// flight's folder), replacing an earlier one only once the whole document is written;
// the placemark names the file's base name. Throws DocumentWriteError when the file
// cannot be written.
void WriteKmlDocument(const std::filesystem::path& document, const StationInfo& station,
                      std::span<const TrajectoryPoint> points);

} // namespace vkt
