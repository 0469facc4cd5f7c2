#include "archive/scan_pool.h"

#include "archive/flight_summary.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace vkt {

unsigned ScanThreads(unsigned jobs, std::size_t flights) {
    if (jobs == 0)
        jobs = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::clamp<std::size_t>(flights, 1, jobs));
}

PooledSummaries SummariseFlights(const std::vector<FlightFiles>& flights, unsigned jobs,
                                 const ScanProgress& progress, std::stop_token stop) {
    std::vector<std::optional<ArchiveEntry>> slots(flights.size());
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;
    std::mutex progressLock;
    const auto work = [&] {
        SoundingStore scratch;
        while (!stop.stop_requested()) {
            const std::size_t index = next.fetch_add(1);
            if (index >= flights.size())
                return;
            slots[index] = SummariseFlight(flights[index], scratch);
            const std::lock_guard lock(progressLock);
            ++done;
            if (progress)
                progress(done, flights.size());
        }
    };
    {
        std::vector<std::jthread> pool;
        const unsigned threads = ScanThreads(jobs, flights.size());
        for (unsigned i = 0; i < threads; ++i)
            pool.emplace_back(work);
    }
    PooledSummaries result;
    result.entries.reserve(flights.size());
    for (auto& slot : slots)
        if (slot)
            result.entries.push_back(std::move(*slot));
    result.cancelled = result.entries.size() < flights.size();
    return result;
}

} // namespace vkt
