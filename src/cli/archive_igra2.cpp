#include "cli/archive_igra2.h"

#include "report/archive_station_file.h"

#include <iostream>

namespace vkt {

bool WriteArchiveIgra2(const std::vector<ArchiveEntry>& entries,
                       const std::filesystem::path& target) {
    StationFileExport written;
    try {
        written = WriteArchiveStationFile(entries, target);
    } catch (const std::exception& error) {
        std::cerr << "vktarchive-cli: --export-igra2: " << error.what() << "\n";
        return false;
    }
    for (const LeftOutFlight& flight : written.leftOut)
        std::cerr << "vktarchive-cli: IGRA 2: left out " << flight.name << ": " << flight.reason
                  << "\n";
    if (written.written == 0)
        std::cerr << "vktarchive-cli: IGRA 2: no flight to write, " << target.string()
                  << " not written\n";
    else
        std::cerr << "vktarchive-cli: IGRA 2: " << written.written << " soundings written to "
                  << target.string() << "\n";
    return true;
}

} // namespace vkt
