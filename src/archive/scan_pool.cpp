#include "archive/scan_pool.h"

#include "archive/flight_summary.h"

#include <algorithm>
#include <mutex>

namespace vkt {

unsigned ScanThreads(unsigned jobs, std::size_t tasks) {
    if (jobs == 0)
        jobs = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::clamp<std::size_t>(tasks, 1, jobs));
}

PooledSummaries SummariseFlights(const std::vector<FlightFiles>& flights, unsigned jobs,
                                 const ScanProgress& progress, std::stop_token stop) {
    std::vector<std::optional<ArchiveEntry>> summaries(flights.size());
    std::size_t done = 0;
    std::mutex progressLock;
    RunOnPool<SoundingStore>(flights.size(), jobs, stop,
                             [&](std::size_t index, SoundingStore& scratch) {
                                 summaries[index] = SummariseFlight(flights[index], scratch);
                                 const std::lock_guard lock(progressLock);
                                 ++done;
                                 if (progress)
                                     progress(done, flights.size());
                             });
    const bool cancelled =
        std::any_of(summaries.begin(), summaries.end(),
                    [](const std::optional<ArchiveEntry>& summary) { return !summary; });
    return {std::move(summaries), cancelled};
}

} // namespace vkt
