// vktarchive-cli --scan: the archive's entries as a JSON array (one object per flight,
// the keys of EntryColumns, null for a missing value) or as CSV (a header line of the
// same keys, one row per flight), and the scan itself with its progress line.
#pragma once

#include "archive/archive_entry.h"
#include "cli/scan_arguments.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vkt {

void WriteArchiveJson(std::ostream& out, const std::vector<ArchiveEntry>& entries);
void WriteArchiveCsv(std::ostream& out, const std::vector<ArchiveEntry>& entries);

// Scans and writes the entries to json and / or csv ("-": standard output), and the
// flights as an IGRA 2 station file to igra2; a progress line on standard error when that
// is a terminal. The exit status: 0, or 2 when the folder is not one or an output cannot
// be written (the reason on standard error).
int RunArchiveScan(const CliScan& scan, const std::optional<std::string>& json,
                   const std::optional<std::string>& csv,
                   const std::optional<std::filesystem::path>& igra2 = std::nullopt);

} // namespace vkt
