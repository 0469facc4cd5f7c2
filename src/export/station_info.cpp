#include "export/station_info.h"

#include "readers/format_sizes.h"
#include "store/misc_lib.h"
#include "store/text_stream.h"

#include <system_error>

namespace vkt {

namespace {

// The value after the key when the line starts with it.
std::optional<std::string_view> EntryValue(std::string_view line, std::string_view key) {
    if (!line.starts_with(key))
        return std::nullopt;
    return Trim(line.substr(key.size()));
}

void StoreEntry(std::string_view line, StationInfo& station) {
    if (const auto value = EntryValue(line, "StationHeightAboveSeaLevel:\t"))
        station.HeightKm = StrToFloat(*value) / 1000.0; // metres in the file
    else if (const auto value = EntryValue(line, "StationSynopticIndex:\t"))
        station.SynopticIndex = StrToInt(*value);
    else if (const auto value = EntryValue(line, "StationLongitude:\t"))
        station.Longitude = StrToFloat(*value);
    else if (const auto value = EntryValue(line, "StationLattitude:\t"))
        station.Latitude = StrToFloat(*value);
}

} // namespace

std::optional<StationInfo> ReadStationInfo(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return std::nullopt;
    TextStream text(file, MaxStationFileBytes);
    StationInfo station;
    while (!text.AtEnd()) {
        StoreEntry(text.ReadRestOfLine(), station);
        text.SkipLine();
    }
    return station;
}

double ExportLongitude(const StationInfo& station, FileKind kind) {
    return kind == FileKind::AvkAp ? -station.Longitude : station.Longitude;
}

std::optional<StationInfo> StationForExport(const std::filesystem::path& file, FileKind kind) {
    std::optional<StationInfo> station = ReadStationInfo(file);
    if (!station || !station->Located())
        return std::nullopt;
    station->Longitude = ExportLongitude(*station, kind);
    return station;
}

} // namespace vkt
