#include "report/archive_station_file.h"

#include <algorithm>
#include <vector>

namespace vkt {

StationFileExport WriteArchiveStationFile(std::span<const ArchiveEntry> entries,
                                          const std::filesystem::path& target) {
    std::vector<ArchiveEntry> ordered(entries.begin(), entries.end());
    std::stable_sort(ordered.begin(), ordered.end(), ArchiveOrder);
    std::vector<ArchiveFlight> flights;
    std::vector<LeftOutFlight> leftOut;
    for (const ArchiveEntry& entry : ordered) {
        const std::string name = std::filesystem::path(entry.mainFile).filename().string();
        const std::optional<FileKind> kind = PrimaryFileKind(entry.kind);
        if (!kind)
            leftOut.push_back({name, "not a flight of the flight dialog (no launch date)",
                               LeftOutCause::NotAFlight});
        else if (!entry.error.empty())
            leftOut.push_back({name, entry.error, LeftOutCause::Unreadable});
        else
            flights.push_back({entry.mainFile, *kind});
    }
    StationFileExport written = WriteIgra2StationFile(flights, target);
    leftOut.insert(leftOut.end(), written.leftOut.begin(), written.leftOut.end());
    written.leftOut = std::move(leftOut);
    return written;
}

} // namespace vkt
