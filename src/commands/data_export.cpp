#include "commands/data_export.h"

#include "analysis/flight_analyses.h"
#include "commands/flight_temp.h"
#include "export/bufr_temp_message.h"
#include "export/cf_netcdf_document.h"
#include "export/gpx_document.h"
#include "export/igra2_document.h"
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
    static const ExportLook igra2{"Экспорт IGRA 2",
                                  {"Станционный файл IGRA 2 (*.txt)", "*.txt"},
                                  Igra2DocumentExtension,
                                  "IGRA 2 OK!"};
    static const ExportLook bufr{
        "Экспорт BUFR", {"Сообщение BUFR (*.bufr)", "*.bufr"}, BufrTempExtension, "BUFR OK!"};
    switch (what) {
    case DataExport::LevelsCsv:
        return levels;
    case DataExport::Gpx:
        return gpx;
    case DataExport::Netcdf:
        return netcdf;
    case DataExport::Igra2:
        return igra2;
    case DataExport::Bufr:
        break;
    }
    return bufr;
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

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// IIiii of the message's first part that names a station of five digits.
std::optional<int> TempStationIndex(const FlightTemp* temp) {
    if (!temp)
        return std::nullopt;
    for (const TempPart& part : temp->message.parts)
        if (part.station.size() == 5 && AllDigits(part.station))
            return std::stoi(part.station);
    return std::nullopt;
}

// rara of the group srrarasasa: the radiosonde type of WMO common code table C-2.
std::optional<int> TempRadiosondeType(const FlightTemp* temp) {
    if (!temp)
        return std::nullopt;
    for (const TempPart& part : temp->message.parts) {
        if (!part.sonde || part.sonde->size() != 5)
            continue;
        const std::string rara = part.sonde->substr(1, 2);
        if (AllDigits(rara))
            return std::stoi(rara);
    }
    return std::nullopt;
}

// YYGG of the message's part A near the launch.
std::optional<chr::sys_seconds> TempNominalTime(const FlightTemp* temp,
                                                const std::optional<chr::sys_seconds>& launch) {
    const TempPart* part = temp ? temp->message.Part('A') : nullptr;
    if (!part || !part->day || !part->hour || !launch)
        return std::nullopt;
    return NominalTimeNear(*launch, *part->day, *part->hour);
}

// The IGRA 2 file needs the station's index and the launch: without them the operator is
// told why nothing is written.
bool Igra2Writable(const ExchangeFlight& flight, OperatorPort& port) {
    if (!flight.wmoIndex) {
        port.message(flight.name + ": нет индекса станции ВМО!");
        return false;
    }
    if (!flight.launch) {
        port.message(flight.name + ": нет даты и времени выпуска!");
        return false;
    }
    return true;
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

// station: the located station that the track needs; exchange: the flight of the IGRA 2
// and BUFR documents.
void WriteDocumentOf(DataExport what, const fs::path& target, const DataExportSources& sources,
                     const std::optional<StationInfo>& station,
                     const std::optional<ExchangeFlight>& exchange) {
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
    case DataExport::Igra2:
        WriteIgra2Document(target, std::span(&*exchange, 1));
        return;
    case DataExport::Bufr:
        WriteBufrTemp(target, *exchange);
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
    case DataExport::Igra2:
    case DataExport::Bufr:
        return HasLevels(sources.analyses.primarySounding);
    }
    return false;
}

ExchangeFlight PrimaryExchangeFlight(const DataExportSources& sources) {
    ExchangeFlight flight;
    flight.name = FlightBaseName(sources);
    const auto file = PrimaryStationFile(sources.store);
    const std::optional<StationInfo> info = file ? ReadStationInfo(*file) : std::nullopt;
    flight.station = PrimaryStation(sources);
    flight.wmoIndex = TempStationIndex(sources.primaryTemp);
    if (!flight.wmoIndex && info && info->SynopticIndex > 0)
        flight.wmoIndex = info->SynopticIndex;
    flight.launch = LaunchTimeOfFlight(sources.store.PrimaryFileName);
    flight.nominal = TempNominalTime(sources.primaryTemp, flight.launch);
    flight.radiosondeType = TempRadiosondeType(sources.primaryTemp);
    // Without a located station the track still gives each level its time.
    const std::vector<TrajectoryPoint> track =
        sources.radarTrack ? RadarTrackPoints(flight.station.value_or(StationInfo{}),
                                              RadarSeriesOf(sources.series))
                           : std::vector<TrajectoryPoint>{};
    const FlightAnalyses& analyses = sources.analyses;
    flight.levels =
        ExchangeLevels({*analyses.primarySounding, analyses.primary ? &*analyses.primary : nullptr,
                        track, flight.station ? &*flight.station : nullptr});
    return flight;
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
    std::optional<ExchangeFlight> exchange;
    if (what == DataExport::Igra2 || what == DataExport::Bufr)
        exchange = PrimaryExchangeFlight(sources);
    if (what == DataExport::Igra2 && !Igra2Writable(*exchange, port))
        return;
    const auto answer =
        port.chooseFile(DataExportDialog(what, sources.store.PrimaryFileName, folder));
    if (!answer || answer->files.empty())
        return;
    const fs::path target = fs::absolute(answer->files.front());
    folder = target.parent_path();
    WriteDocumentOf(what, target, sources, station, exchange);
    port.message(std::string(Look(what).done));
}

} // namespace vkt
