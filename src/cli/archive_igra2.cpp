#include "cli/archive_igra2.h"

#include "commands/station_file_export.h"

#include <algorithm>
#include <iostream>

namespace vkt {

namespace {

void ReportLeftOut(const LeftOutFlight& flight) {
    std::cerr << "vktarchive-cli: IGRA 2: left out " << flight.name << ": " << flight.reason
              << "\n";
}

} // namespace

bool WriteArchiveIgra2(const std::vector<ArchiveEntry>& entries,
                       const std::filesystem::path& target) {
    std::vector<ArchiveEntry> ordered = entries;
    std::stable_sort(ordered.begin(), ordered.end(), ArchiveOrder);
    std::vector<ArchiveFlight> flights;
    std::vector<LeftOutFlight> leftOut;
    // A flight the scan found damaged is not read again.
    for (const ArchiveEntry& entry : ordered) {
        const std::string name = std::filesystem::path(entry.mainFile).filename().string();
        const std::optional<FileKind> kind = PrimaryFileKind(entry.kind);
        if (!kind)
            leftOut.push_back({name, "not a flight of the flight dialog (no launch date)"});
        else if (!entry.error.empty())
            leftOut.push_back({name, entry.error});
        else
            flights.push_back({entry.mainFile, *kind});
    }
    StationFileExport written;
    try {
        written = WriteIgra2StationFile(flights, target);
    } catch (const std::exception& error) {
        std::cerr << "vktarchive-cli: --export-igra2: " << error.what() << "\n";
        return false;
    }
    for (const LeftOutFlight& flight : leftOut)
        ReportLeftOut(flight);
    for (const LeftOutFlight& flight : written.leftOut)
        ReportLeftOut(flight);
    if (written.written == 0)
        std::cerr << "vktarchive-cli: IGRA 2: no flight to write, " << target.string()
                  << " not written\n";
    else
        std::cerr << "vktarchive-cli: IGRA 2: " << written.written << " soundings written to "
                  << target.string() << "\n";
    return true;
}

} // namespace vkt
