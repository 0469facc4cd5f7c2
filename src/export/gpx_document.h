// The balloon's path as a GPX 1.1 track (the exchange format of GPS tools): the points
// of the KML document, each with its elevation above sea level and, when the flight's
// name gives the launch time, its time (launch time plus the radar sample's seconds).
// UTF-8 text with LF line ends.
#pragma once

#include "export/station_info.h"
#include "export/trajectory.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vkt {

inline constexpr std::string_view GpxDocumentExtension = ".gpx";

// The document's bytes. points: TrajectoryPoints of the station (the first is the
// station at its height above sea level, the others at their heights above the launch
// point, which the elevation puts on top of the station's height); flightName: the
// flight's base name (UTF-8), the track's name; launch: the launch time, or none, and
// then the points carry no time.
std::string GpxDocumentText(const StationInfo& station, std::span<const TrajectoryPoint> points,
                            std::string_view flightName,
                            std::optional<std::chrono::sys_seconds> launch);

// Writes the document to the file the operator chose, replacing an earlier one only once
// the whole document is written. Throws DocumentWriteError when it cannot be written.
void WriteGpxDocument(const std::filesystem::path& document, const StationInfo& station,
                      std::span<const TrajectoryPoint> points, std::string_view flightName,
                      std::optional<std::chrono::sys_seconds> launch);

} // namespace vkt
