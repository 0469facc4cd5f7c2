// The climatology of a scanned archive, from the scan cache: the generated station
// archive of twenty years (2006 to 2025, two flights a day, 14,610 flights), one folder a
// year, scanned once before the timing so that the cache holds every flight.
//   BM_ClimatologyFromCache/years:1: the scan of one year's folder (every flight from the
//     cache), its climatology and its monthly report; the target is 0.2 s.
//   BM_ClimatologyFromCache/years:20: the same over the twenty folders; the target is 2 s.
// Scans run on four threads. The first scan's speed with the climate values is
// BM_FirstScan of bench_archive.
// The archive and the cache live in a temporary folder removed when the program ends.
#include "archive/archive_scan.h"
#include "archive/climatology.h"
#include "archive/station_report.h"
#include "support/archive_generator.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int FirstYear = 2006;
constexpr int Years = 20;
constexpr unsigned ScanThreads = 4; // a shared machine's share

std::size_t FlightsBefore(int year) {
    using namespace std::chrono;
    const auto days = sys_days{std::chrono::year(year) / January / 1} -
                      sys_days{std::chrono::year(FirstYear) / January / 1};
    return static_cast<std::size_t>(days.count()) * 2;
}

class TwentyYears {
public:
    TwentyYears() {
        std::string pattern = (fs::temp_directory_path() / "vkt-bench-climate-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        root_ = pattern;
        for (int year = FirstYear; year < FirstYear + Years; ++year)
            vkt::bench::GenerateArchive(Folder() / std::to_string(year),
                                        FlightsBefore(year + 1) - FlightsBefore(year),
                                        FlightsBefore(year));
        flights_ = vkt::ScanArchive(Options(Folder(), true)).entries.size();
    }
    ~TwentyYears() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Folder() const { return root_ / "archive"; }
    std::size_t Flights() const { return flights_; }

    vkt::ArchiveScanOptions Options(const fs::path& folder, bool recursive) const {
        vkt::ArchiveScanOptions options;
        options.folder = folder;
        options.recursive = recursive;
        options.cacheFile = root_ / "cache" / "archive.sqlite3";
        options.jobs = ScanThreads;
        return options;
    }

private:
    fs::path root_;
    std::size_t flights_ = 0;
};

const TwentyYears& Archive() {
    static const TwentyYears archive;
    return archive;
}

void BM_ClimatologyFromCache(benchmark::State& state) {
    const TwentyYears& archive = Archive();
    const bool all = state.range(0) == Years;
    const vkt::ArchiveScanOptions options = archive.Options(
        all ? archive.Folder() : archive.Folder() / std::to_string(FirstYear), true);
    std::size_t flights = 0, read = 0;
    for (auto _ : state) {
        const vkt::ArchiveScan scan = vkt::ScanArchive(options);
        const vkt::Climatology climatology = vkt::ClimatologyOf(scan.entries);
        const auto report = vkt::StationReportOf(scan.entries);
        flights = static_cast<std::size_t>(climatology.flights);
        read += scan.read;
        benchmark::DoNotOptimize(report.data());
    }
    if (read != 0)
        state.SkipWithError("flights were read, not taken from the cache");
    if (flights == 0)
        state.SkipWithError("no flight in the climatology");
    state.counters["flights"] = static_cast<double>(flights);
    state.counters["archive_flights"] = static_cast<double>(archive.Flights());
}
BENCHMARK(BM_ClimatologyFromCache)
    ->ArgName("years")
    ->Arg(1)
    ->Arg(Years)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
