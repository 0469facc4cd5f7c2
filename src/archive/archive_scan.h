// A scan of an archive folder: find its flights, keep those launched in the date range,
// take what the scan cache holds for unchanged flights, summarise the others on the
// pool's threads and keep them in the cache. The archive itself is only read.
#pragma once

#include "archive/archive_entry.h"
#include "archive/scan_pool.h"
#include "archive/scan_problem.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <vector>

namespace vkt {

struct ArchiveScanOptions {
    std::filesystem::path folder;
    bool recursive = false;
    std::optional<int> fromDay, toDay; // LaunchTime::DayNumber, both inclusive
    unsigned jobs = 0;                 // threads; 0: one per core
    std::filesystem::path cacheFile;   // empty: no cache
};

struct ArchiveScan {
    std::vector<ArchiveEntry> entries; // in the archive's order (ArchiveOrder)
    std::size_t fromCache = 0;         // entries taken from the cache
    std::size_t read = 0;              // flights whose files were read
    bool cancelled = false;            // stopped early: the entries are the flights done
    // The folders left out and why, then what went wrong with the cache, once each.
    std::vector<ScanProblem> problems;
};

// Whether the flight's launch lies in the range; with a bound given, an undated flight
// does not.
bool LaunchedWithin(const std::optional<LaunchTime>& launch, std::optional<int> fromDay,
                    std::optional<int> toDay);

// progress counts every flight of the range, those from the cache first.
ArchiveScan ScanArchive(const ArchiveScanOptions& options, const ScanProgress& progress = {},
                        std::stop_token stop = {});

} // namespace vkt
