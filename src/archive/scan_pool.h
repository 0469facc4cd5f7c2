// The flights of a scan summarised on all cores: a pool of threads, each taking the next
// flight of the list until none is left, each with its own lists for the readers.
#pragma once

#include "archive/archive_entry.h"
#include "archive/flight_discovery.h"

#include <cstddef>
#include <functional>
#include <stop_token>
#include <vector>

namespace vkt {

// Called after each flight with the number done so far and the number in all; calls
// come from the pool's threads, one at a time, with done rising by one each.
using ScanProgress = std::function<void(std::size_t done, std::size_t total)>;

struct PooledSummaries {
    std::vector<ArchiveEntry> entries; // in the order of the flights given
    bool cancelled = false;            // a stop was requested: flights not begun are missing
};

// jobs: threads to use (0: one per core); never more threads than flights.
PooledSummaries SummariseFlights(const std::vector<FlightFiles>& flights, unsigned jobs,
                                 const ScanProgress& progress, std::stop_token stop);

// The number of threads a scan uses for jobs (0: one per core).
unsigned ScanThreads(unsigned jobs, std::size_t flights);

} // namespace vkt
