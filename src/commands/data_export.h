// The data exports of "Выпуск" → "Экспорт": the level table (CSV), the balloon's track
// (GPX), the flight as a CF netCDF document, as an IGRA 2 station file and as a BUFR
// TEMP message. Each asks the operator for the file to
// write, in a folder of the operator's choosing (the archive only when chosen), writes
// the whole document or nothing, and reports the outcome.
#pragma once

#include "export/exchange_flight.h"
#include "store/file_kind.h"
#include "store/ground_system.h"
#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

class SeriesCatalogue;
struct FlightAnalyses;
struct FlightTemp;

// The commands Command::ExportLevelsCsv, ExportGpx and ExportNetcdf.
enum class DataExport {
    LevelsCsv, // "Таблица уровней (CSV)"
    Gpx,       // "Трек (GPX)"
    Netcdf,    // "netCDF (CF)"
    Igra2,     // "IGRA 2"
    Bufr,      // "BUFR (TEMP)"
};

// What an export reads from the session.
struct DataExportSources {
    const SoundingStore& store;
    const SeriesCatalogue& series;
    const FlightAnalyses& analyses;
    FileKind primaryKind;                     // the kind with which the primary flight was read
    std::optional<GroundSystem> groundSystem; // of the primary flight
    bool radarTrack; // the raw profile's radar series were filled (idExportTraj is enabled)
    const std::vector<std::string>& primaryFiles; // the primary flight's files that were read
    const FlightTemp* primaryTemp;                // the primary flight's КН-04 message, or none
};

// The table needs levels of either flight, the netCDF, IGRA 2 and BUFR documents the
// primary flight's levels, the track the primary flight's radar series.
bool DataExportEnabled(DataExport what, const DataExportSources& sources);

// The file dialog that asks for the document's file: the primary flight's base name with
// the document's extension, in folder.
FileDialogRequest DataExportDialog(DataExport what, std::string_view primaryFileName,
                                   const std::filesystem::path& folder);

// The primary flight as the exchange formats carry it: the WMO index of its КН-04 message
// (else of its ".info" file), its launch time from its name, the radiosonde type of the
// message's 31313 group, the located station, and its levels placed along the radar
// track. Throws as the station file's reading does.
ExchangeFlight PrimaryExchangeFlight(const DataExportSources& sources);

// Runs the export: the dialog, then the document. The track first needs its station:
// without a station file, or without both coordinates, a message says so and no file is
// asked for; likewise the IGRA 2 file its WMO index and launch time. A cancelled dialog ends the
// export silently; a written document is reported by a message; a document that cannot be written
// throws (the session shows the error box), and no file is left behind. folder: the folder of the
// previous export's file, updated to the chosen one.
void RunDataExport(DataExport what, const DataExportSources& sources, OperatorPort& port,
                   std::filesystem::path& folder);

} // namespace vkt
