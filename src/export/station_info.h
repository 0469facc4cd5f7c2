// The launch station's position, read from the small text file beside each flight
// (the flight's main file name with the extension ".info"). Each line that starts with
// one of four keys, colon and tab included, is an entry; every other line is ignored;
// a key that occurs again replaces the earlier value.
#pragma once

#include "flights/flight_files.h"
#include "store/file_kind.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vkt {

struct StationInfo {
    double HeightKm = 0.0; // above sea level
    int SynopticIndex = 0;
    double Longitude = -999.0; // degrees
    double Latitude = -99.0;   // degrees

    // Both coordinates were given: the defaults never locate a station.
    bool Located() const { return Latitude >= -98.0 && Longitude >= -990.0; }
};

// The station file's entries over the defaults; no value when the file does not exist.
// Throws ConversionError for a value that is not a number (the synoptic index: not an
// integer) and InOutError when the file exists but cannot be read.
std::optional<StationInfo> ReadStationInfo(const std::filesystem::path& file);

// The station's longitude as the trajectory exports count it: the АВК-АП TAE3 flights
// (FileKind::AvkAp) count longitudes the other way, so theirs is negated.
double ExportLongitude(const StationInfo& station, FileKind kind);

// The station as both trajectory exports use it (its longitude as ExportLongitude gives
// it): no value when the file is missing or the station is not located, and so the
// export ends without a word. Throws as ReadStationInfo does.
std::optional<StationInfo> StationForExport(const std::filesystem::path& file, FileKind kind);

} // namespace vkt
