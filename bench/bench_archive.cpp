// The archive scan over a generated archive of 2,000 flights of several ground systems.
//   BM_FirstScan/threads:N: a scan that reads every flight (the cache file new), on N
//     threads; flights_per_s and flights_per_s_per_thread.
//   BM_SecondScan: a scan of the unchanged archive with the cache of the first.
//   BM_EntryMemory: the heap held per entry after a scan (the entries only; the lists of
//     the flight being read are given back), bytes_per_entry.
// The archive and the cache live in a temporary folder removed when the program ends.
#include "archive/archive_scan.h"
#include "support/archive_generator.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t ArchiveFlights = 2000;

class GeneratedArchive {
public:
    GeneratedArchive() {
        std::string pattern = (fs::temp_directory_path() / "vkt-bench-archive-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        root_ = pattern;
        vkt::bench::GenerateArchive(Folder(), ArchiveFlights);
    }
    ~GeneratedArchive() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Folder() const { return root_ / "archive"; }
    fs::path CacheFile() const { return root_ / "cache" / "archive.sqlite3"; }
    void ForgetCache() const {
        std::error_code ignored;
        fs::remove_all(CacheFile().parent_path(), ignored);
    }

    vkt::ArchiveScanOptions Options(unsigned jobs) const {
        vkt::ArchiveScanOptions options;
        options.folder = Folder();
        options.recursive = true;
        options.jobs = jobs;
        options.cacheFile = CacheFile();
        return options;
    }

private:
    fs::path root_;
};

const GeneratedArchive& Archive() {
    static const GeneratedArchive archive;
    return archive;
}

void BM_FirstScan(benchmark::State& state) {
    const GeneratedArchive& archive = Archive();
    const unsigned jobs = static_cast<unsigned>(state.range(0));
    std::size_t flights = 0;
    for (auto _ : state) {
        state.PauseTiming();
        archive.ForgetCache();
        state.ResumeTiming();
        const vkt::ArchiveScan scan = vkt::ScanArchive(archive.Options(jobs));
        flights = scan.read;
        benchmark::DoNotOptimize(scan.entries.data());
    }
    if (flights != ArchiveFlights)
        state.SkipWithError("not every flight was read");
    state.counters["flights_per_s"] = benchmark::Counter(
        static_cast<double>(flights), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["flights_per_s_per_thread"] = benchmark::Counter(
        static_cast<double>(flights) / jobs, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["machine_cores"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_FirstScan)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_SecondScan(benchmark::State& state) {
    const GeneratedArchive& archive = Archive();
    archive.ForgetCache();
    vkt::ScanArchive(archive.Options(0));
    std::size_t read = 0;
    for (auto _ : state) {
        const vkt::ArchiveScan scan = vkt::ScanArchive(archive.Options(0));
        read += scan.read;
        benchmark::DoNotOptimize(scan.entries.data());
    }
    if (read != 0)
        state.SkipWithError("the second scan read flights");
    state.counters["flights_per_s"] = benchmark::Counter(
        static_cast<double>(ArchiveFlights), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SecondScan)->UseRealTime()->Unit(benchmark::kMillisecond);

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void BM_EntryMemory(benchmark::State& state) {
    const GeneratedArchive& archive = Archive();
    double perEntry = 0;
    for (auto _ : state) {
        archive.ForgetCache();
        malloc_trim(0);
        const std::size_t before = HeapInUse();
        const vkt::ArchiveScan scan = vkt::ScanArchive(archive.Options(8));
        const std::size_t after = HeapInUse();
        perEntry = static_cast<double>(after - before) / static_cast<double>(scan.entries.size());
    }
    state.counters["bytes_per_entry"] = perEntry;
}
BENCHMARK(BM_EntryMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
