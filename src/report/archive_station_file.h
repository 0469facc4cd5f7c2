// The flights of an archive selection as one IGRA 2 station file, in launch order, for
// the command line's --scan and the archive panel alike: a flight the scan found damaged
// or that no flight dialog opens is left out without being read again, every other one is
// loaded and written (commands/station_file_export.h).
#pragma once

#include "archive/archive_entry.h"
#include "commands/station_file_export.h"

#include <filesystem>
#include <span>

namespace vkt {

// The flights left out by the scan come first, then those left out by their load. No
// file is written when no flight remains. Throws DocumentWriteError when the file cannot
// be written.
StationFileExport WriteArchiveStationFile(std::span<const ArchiveEntry> entries,
                                          const std::filesystem::path& target);

} // namespace vkt
