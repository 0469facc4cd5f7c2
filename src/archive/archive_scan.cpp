#include "archive/archive_scan.h"

#include "archive/flight_launch.h"
#include "archive/scan_cache.h"

#include <algorithm>
#include <set>
#include <variant>

namespace vkt {

namespace fs = std::filesystem;

namespace {

struct PendingFlight {
    FlightFiles files;
    std::string signature;
};

std::vector<FlightFiles> FlightsInRange(const ArchiveScanOptions& options,
                                        std::vector<ScanProblem>& problems) {
    std::vector<FlightFiles> flights = FindFlights(options.folder, options.recursive, &problems);
    if (!options.fromDay && !options.toDay)
        return flights;
    std::erase_if(flights, [&options](const FlightFiles& flight) {
        return !LaunchedWithin(LaunchTimeOfFlight(flight.main.filename().string(), flight.kind),
                               options.fromDay, options.toDay);
    });
    return flights;
}

// What the cache keeps of the flights, each under its signature; the files are looked at
// and the records decoded on the pool's threads.
struct CacheLookup {
    std::vector<std::string> signatures;
    std::vector<std::optional<ArchiveEntry>> kept;
};

CacheLookup LookUp(ScanCache& cache, const std::vector<FlightFiles>& flights, unsigned jobs,
                   std::stop_token stop) {
    std::set<std::string> folders;
    for (const FlightFiles& flight : flights)
        folders.insert(flight.main.parent_path().string());
    cache.Load({folders.begin(), folders.end()});
    CacheLookup lookup{std::vector<std::string>(flights.size()),
                       std::vector<std::optional<ArchiveEntry>>(flights.size())};
    RunOnPool<std::monostate>(flights.size(), jobs, stop, [&](std::size_t i, std::monostate&) {
        lookup.signatures[i] = FlightSignature(flights[i]);
        lookup.kept[i] = cache.Find(flights[i].main.string(), lookup.signatures[i]);
    });
    return lookup;
}

// Removes the cache's entries of flights no longer in the scanned folders, also of
// folders deleted or emptied since; only a scan of the whole date range sees every
// flight of a folder, and a folder that could not be listed keeps its entries.
void ForgetDeletedFlights(ScanCache& cache, const ArchiveScanOptions& options,
                          const std::vector<FlightFiles>& flights,
                          const std::vector<ScanProblem>& problems) {
    if (options.fromDay || options.toDay)
        return;
    std::set<std::string> folders{options.folder.string()};
    if (options.recursive) {
        for (std::string& folder : cache.FoldersUnder(options.folder.string()))
            folders.insert(std::move(folder));
    }
    for (const ScanProblem& problem : problems) {
        std::erase_if(folders, [&problem](const std::string& folder) {
            return folder == problem.path || folder.starts_with(problem.path + "/");
        });
    }
    std::vector<std::string> present;
    for (const FlightFiles& flight : flights)
        present.push_back(flight.main.string());
    cache.ForgetAbsent({folders.begin(), folders.end()}, present);
}

} // namespace

bool LaunchedWithin(const std::optional<LaunchTime>& launch, std::optional<int> fromDay,
                    std::optional<int> toDay) {
    if (!fromDay && !toDay)
        return true;
    if (!launch)
        return false;
    const int day = launch->DayNumber();
    return (!fromDay || day >= *fromDay) && (!toDay || day <= *toDay);
}

ArchiveScan ScanArchive(const ArchiveScanOptions& options, const ScanProgress& progress,
                        std::stop_token stop) {
    ArchiveScanOptions absolute = options;
    std::error_code ec;
    absolute.folder = fs::absolute(options.folder, ec).lexically_normal();
    if (!absolute.folder.has_filename())
        absolute.folder = absolute.folder.parent_path();
    ArchiveScan scan;
    const std::vector<FlightFiles> flights = FlightsInRange(absolute, scan.problems);
    std::vector<ScanProblem> folderProblems = scan.problems;
    std::optional<ScanProblem> cacheProblem;
    const auto cache =
        options.cacheFile.empty() ? nullptr : ScanCache::Open(options.cacheFile, &cacheProblem);

    std::vector<FlightFiles> toRead;
    std::vector<std::string> signatures;
    CacheLookup lookup = cache ? LookUp(*cache, flights, options.jobs, stop) : CacheLookup{};
    for (std::size_t i = 0; i < flights.size(); ++i) {
        if (cache && lookup.kept[i]) {
            scan.entries.push_back(std::move(*lookup.kept[i]));
            continue;
        }
        toRead.push_back(flights[i]);
        signatures.push_back(cache ? std::move(lookup.signatures[i]) : std::string());
    }
    scan.fromCache = scan.entries.size();
    const std::size_t total = flights.size();
    if (progress && scan.fromCache > 0)
        progress(scan.fromCache, total);
    PooledSummaries read = SummariseFlights(
        toRead, options.jobs,
        [&](std::size_t done, std::size_t) {
            if (progress)
                progress(scan.fromCache + done, total);
        },
        stop);
    scan.cancelled = read.cancelled;
    if (cache) {
        std::vector<ScanCache::Kept> kept;
        for (std::size_t i = 0; i < read.summaries.size(); ++i)
            if (read.summaries[i])
                kept.push_back({signatures[i], &*read.summaries[i]});
        cache->Store(kept);
        if (!scan.cancelled)
            ForgetDeletedFlights(*cache, absolute, flights, folderProblems);
        if (!cacheProblem)
            cacheProblem = cache->WriteProblem();
    }
    if (cacheProblem)
        scan.problems.push_back(std::move(*cacheProblem));
    for (std::optional<ArchiveEntry>& slot : read.summaries)
        if (slot)
            scan.entries.push_back(std::move(*slot));
    scan.read = scan.entries.size() - scan.fromCache;
    std::sort(scan.entries.begin(), scan.entries.end(), ArchiveOrder);
    return scan;
}

} // namespace vkt
