// Finding the flights of an archive folder. A flight's files share one base name and
// differ by extension, compared without regard to letter case as the loads look them
// up; the file that opens the flight is chosen by the rules of the flight dialog's file
// kinds: a ".TAE03" or ".TAE3" level file (АВК-АП unless a МАРЛ / Вектор raw profile,
// ".prof.1", ".prof" or ".RAW", lies beside it), else a raw profile (".RAWDATA", ".RAW"),
// else telemetry (".TU") or coordinates (".CRD"). АВК-ЛОТ flights are their ".EDT"
// files, with the ".RES" text beside them and the CR? coordinate files in the folder
// DATA beside RESULT; АВК-М flights are their KN level files (KN*.*, *.KN) with the
// telemetry file named without the extension. Folders are never flights, whatever they
// are named, and nothing is opened: only folders are listed.
#pragma once

#include "archive/archive_entry.h"
#include "archive/scan_problem.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vkt {

struct FlightFiles {
    std::filesystem::path main;
    FlightKind kind = FlightKind::AvkApTae3;
    std::vector<std::string> companions; // full paths of the flight's other files, by name
};

// Every flight of the folder (and of all folders below it when recursive), sorted by
// the main file's path. A folder that cannot be listed (no access, a path longer than
// the system allows) is passed over and added to problems.
std::vector<FlightFiles> FindFlights(const std::filesystem::path& folder, bool recursive,
                                     std::vector<ScanProblem>* problems = nullptr);

// The name of a file's full path (everything after its last "/").
std::string_view FileNameOf(std::string_view path);

// "АВК-АП", "МАРЛ/Вектор", "АВК-М", "АВК-ЛОТ"; empty when the files do not tell (a
// flight of telemetry and coordinates only).
std::string GroundSystemOf(const FlightFiles& flight);

} // namespace vkt
