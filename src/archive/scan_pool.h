// The flights of a scan handled on all cores: a pool of std::jthread, each taking the
// next flight of the list until none is left (one flight per task), each with state of
// its own (the readers' lists); results land in the flights' own order.
#pragma once

#include "archive/archive_entry.h"
#include "archive/flight_discovery.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace vkt {

// The number of threads for jobs (0: one per core), never more than there are tasks.
unsigned ScanThreads(unsigned jobs, std::size_t tasks);

// Runs task(index, state) once for every index below count, on ScanThreads threads,
// each with a State of its own; stops handing out indices once a stop is requested.
template <class State, class Task>
void RunOnPool(std::size_t count, unsigned jobs, std::stop_token stop, Task&& task) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        State state{};
        while (!stop.stop_requested()) {
            const std::size_t index = next.fetch_add(1);
            if (index >= count)
                return;
            task(index, state);
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned i = 0, threads = ScanThreads(jobs, count); i < threads; ++i)
        pool.emplace_back(work);
}

// Called after each flight with the number done so far and the number in all; calls
// come from the pool's threads, one at a time, with done rising by one each.
using ScanProgress = std::function<void(std::size_t done, std::size_t total)>;

struct PooledSummaries {
    // One summary for each flight given, in their order; empty for a flight not begun.
    std::vector<std::optional<ArchiveEntry>> summaries;
    bool cancelled = false; // a stop was requested: some summaries are empty
};

PooledSummaries SummariseFlights(const std::vector<FlightFiles>& flights, unsigned jobs,
                                 const ScanProgress& progress, std::stop_token stop);

} // namespace vkt
