// One flight as a CF-1.8 netCDF document (NetCDF-4, classic data model) in the
// discrete-sampling-geometry forms: the processed levels as a single "profile" (pressure,
// altitude, temperature, dew point, humidity and wind over the level dimension, at the
// station and the launch time), and the radar track as a single "trajectory" (time,
// latitude, longitude and altitude of every radar sample) when the station is located.
#pragma once

#include "analysis/sounding.h"
#include "export/station_info.h"
#include "export/trajectory.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vkt {

inline constexpr std::string_view CfNetcdfExtension = ".nc";

// Every value a variable lacks is written as this fill value.
inline constexpr double NetcdfFillValue = -9999.0;

struct CfFlight {
    std::string name;                               // the flight's base name
    std::span<const SoundingLevel> levels;          // at least one
    std::optional<StationInfo> station;             // a located station, or none
    std::span<const TrajectoryPoint> radarTrack;    // RadarTrackPoints; empty without station
    std::optional<std::chrono::sys_seconds> launch; // from the flight's name
    std::string groundSystem;                       // "МАРЛ и Вектор" ...
    std::vector<std::string> sourceFiles;           // the flight's files that were read
    std::chrono::sys_seconds written;               // the time of the export, for "history"
};

// The document's bytes. Throws NetcdfError when the netCDF library fails and
// std::invalid_argument for a flight without levels.
std::string CfNetcdfBytes(const CfFlight& flight);

// Writes the document to the file the operator chose, replacing an earlier one only once
// the whole document is written. Throws DocumentWriteError (step Compose when the
// document could not be formed; the file is then untouched).
void WriteCfNetcdf(const std::filesystem::path& document, const CfFlight& flight);

} // namespace vkt
