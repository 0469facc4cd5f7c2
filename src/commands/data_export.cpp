#include "commands/data_export.h"

#include "analysis/flight_analyses.h"
#include "export/cf_netcdf_document.h"
#include "export/gpx_document.h"
#include "export/level_table.h"
#include "export/station_info.h"
#include "export/trajectory.h"
#include "flights/flight_files.h"
#include "store/launch_time.h"
#include "store/misc_lib.h"

#include <chrono>
#include <exception>
#include <optional>

namespace vkt {

namespace fs = std::filesystem;
namespace chr = std::chrono;

namespace {

struct ExportLook {
    std::string_view title;
    FileFilter filter;
    std::string_view extension;
    std::string_view done;
};

const ExportLook& Look(DataExport what) {
    static const ExportLook levels{"Экспорт таблицы уровней",
                                   {"Таблица уровней (*.csv)", "*.csv"},
                                   LevelTableExtension,
                                   "Таблица уровней OK!"};
    static const ExportLook gpx{
        "Экспорт трека", {"Трек GPX (*.gpx)", "*.gpx"}, GpxDocumentExtension, "GPX OK!"};
    static const ExportLook netcdf{
        "Экспорт netCDF", {"Документ netCDF (*.nc)", "*.nc"}, CfNetcdfExtension, "netCDF OK!"};
    switch (what) {
    case DataExport::LevelsCsv:
        return levels;
    case DataExport::Gpx:
        return gpx;
    case DataExport::Netcdf:
        break;
    }
    return netcdf;
}

std::string FlightBaseName(const DataExportSources& sources) {
    return FileNameNoExt(sources.store.PrimaryFileName);
}

std::string StationFileName(const DataExportSources& sources) {
    return ReplaceExtension(sources.store.PrimaryFileName, StationInfoExtension);
}

// The located station of the primary flight, or none when its file is missing or
// holds no position. Throws for a value that is not a number.
std::optional<StationInfo> PrimaryStation(const DataExportSources& sources) {
    const auto file = PrimaryStationFile(sources.store);
    if (!file)
        return std::nullopt;
    return StationForExport(*file, sources.primaryKind);
}

// The track needs its station: without it the operator is told why nothing is written.
std::optional<StationInfo> RequiredStation(const DataExportSources& sources, OperatorPort& port) {
    const auto file = PrimaryStationFile(sources.store);
    if (!file) {
        port.message(StationFileName(sources) + " отсутствует!");
        return std::nullopt;
    }
    auto station = StationForExport(*file, sources.primaryKind);
    if (!station)
        port.message(StationFileName(sources) + ": нет широты и долготы станции!");
    return station;
}

// The primary flight's ground system, or its file kind where its files do not tell.
std::string GroundSystemText(const DataExportSources& sources) {
    return std::string(sources.groundSystem ? GroundSystemName(*sources.groundSystem)
                                            : FileKindName(sources.primaryKind));
}

void WriteLevels(const fs::path& target, const DataExportSources& sources) {
    const FlightAnalyses& analyses = sources.analyses;
    std::vector<LevelTableFlight> flights;
    if (HasLevels(analyses.primarySounding))
        flights.push_back({"primary", *analyses.primarySounding,
                           analyses.primary ? &*analyses.primary : nullptr});
    if (HasLevels(analyses.secondarySounding))
        flights.push_back({"secondary", *analyses.secondarySounding,
                           analyses.secondary ? &*analyses.secondary : nullptr});
    WriteLevelTable(target, flights);
}

void WriteNetcdf(const fs::path& target, const DataExportSources& sources) {
    const std::optional<StationInfo> station = PrimaryStation(sources);
    const std::vector<TrajectoryPoint> track =
        station && sources.radarTrack ? RadarTrackPoints(*station, RadarSeriesOf(sources.series))
                                      : std::vector<TrajectoryPoint>{};
    const CfFlight flight{FlightBaseName(sources),
                          sources.analyses.primarySounding->levels,
                          station,
                          track,
                          LaunchTimeOfFlight(sources.store.PrimaryFileName),
                          GroundSystemText(sources),
                          sources.primaryFiles,
                          chr::floor<chr::seconds>(chr::system_clock::now())};
    WriteCfNetcdf(target, flight);
}

// station: the located station that the track needs.
void WriteDocumentOf(DataExport what, const fs::path& target, const DataExportSources& sources,
                     const std::optional<StationInfo>& station) {
    switch (what) {
    case DataExport::LevelsCsv:
        WriteLevels(target, sources);
        return;
    case DataExport::Gpx:
        WriteGpxDocument(
            target, *station, TrajectoryPoints(*station, RadarSeriesOf(sources.series)),
            FlightBaseName(sources), LaunchTimeOfFlight(sources.store.PrimaryFileName));
        return;
    case DataExport::Netcdf:
        WriteNetcdf(target, sources);
        return;
    }
}

} // namespace

bool DataExportEnabled(DataExport what, const DataExportSources& sources) {
    switch (what) {
    case DataExport::LevelsCsv:
        return HasLevels(sources.analyses.primarySounding) ||
               HasLevels(sources.analyses.secondarySounding);
    case DataExport::Gpx:
        return sources.radarTrack;
    case DataExport::Netcdf:
        return HasLevels(sources.analyses.primarySounding);
    }
    return false;
}

FileDialogRequest DataExportDialog(DataExport what, std::string_view primaryFileName,
                                   const fs::path& folder) {
    const ExportLook& look = Look(what);
    FileDialogRequest request;
    request.title = look.title;
    request.filters = {look.filter};
    request.fileName = FileNameNoExt(primaryFileName) + std::string(look.extension);
    request.defaultExt = look.extension.substr(1);
    request.folder = folder;
    request.save = true;
    return request;
}

void RunDataExport(DataExport what, const DataExportSources& sources, OperatorPort& port,
                   fs::path& folder) {
    // The operator learns that the track cannot be written before choosing its file.
    std::optional<StationInfo> station;
    if (what == DataExport::Gpx && !(station = RequiredStation(sources, port)))
        return;
    const auto answer =
        port.chooseFile(DataExportDialog(what, sources.store.PrimaryFileName, folder));
    if (!answer || answer->files.empty())
        return;
    const fs::path target = fs::absolute(answer->files.front());
    folder = target.parent_path();
    WriteDocumentOf(what, target, sources, station);
    port.message(std::string(Look(what).done));
}

} // namespace vkt
