// vktarchive-cli --scan DIR ... --export-igra2 FILE: the scanned flights as one IGRA 2
// station file, in launch order; each flight left out is named on standard error.
#pragma once

#include "archive/archive_entry.h"

#include <filesystem>
#include <vector>

namespace vkt {

// False when the file could not be written (the reason on standard error).
bool WriteArchiveIgra2(const std::vector<ArchiveEntry>& entries,
                       const std::filesystem::path& target);

} // namespace vkt
