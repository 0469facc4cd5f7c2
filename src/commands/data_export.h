// The data exports of "Выпуск" → "Экспорт": the level table (CSV), the balloon's track
// (GPX) and the flight as a CF netCDF document. Each asks the operator for the file to
// write, in a folder of the operator's choosing (the archive only when chosen), writes
// the whole document or nothing, and reports the outcome.
#pragma once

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

// The commands Command::ExportLevelsCsv, ExportGpx and ExportNetcdf.
enum class DataExport {
    LevelsCsv, // "Таблица уровней (CSV)"
    Gpx,       // "Трек (GPX)"
    Netcdf,    // "netCDF (CF)"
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
};

// The table needs levels of either flight, the netCDF document the primary flight's
// levels, the track the primary flight's radar series.
bool DataExportEnabled(DataExport what, const DataExportSources& sources);

// The file dialog that asks for the document's file: the primary flight's base name with
// the document's extension, in folder.
FileDialogRequest DataExportDialog(DataExport what, std::string_view primaryFileName,
                                   const std::filesystem::path& folder);

// Runs the export: the dialog, then the document. The track first needs its station:
// without a station file, or without both coordinates, a message says so and no file is
// asked for. A cancelled dialog ends the export silently; a written document is reported
// by a message; a document that cannot be written throws (the session shows the error
// box), and no file is left behind. folder: the folder of the previous export's file,
// updated to the chosen one.
void RunDataExport(DataExport what, const DataExportSources& sources, OperatorPort& port,
                   std::filesystem::path& folder);

} // namespace vkt
