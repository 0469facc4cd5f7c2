// The whole vktarchive-cli process on a generated МАРЛ / Вектор flight: start-up, reading
// the level text, KN04 text, special points, raw profile, telemetry and coordinates, the
// processing and the JSON of every series. Wall time per run (manual time) and the
// process's peak resident memory (counter peak_MB), for a realistic flight of 7,000
// profile samples and for one ten times as long; the start-up alone for comparison; the
// flight with one file of 4 GiB, and a scan of six flights with 2 GiB raw profiles.
#include "support/generated_flight_files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path CliProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "vktarchive-cli";
}

struct ProcessRun {
    double seconds = 0;
    double peakMegabytes = 0;
};

ProcessRun RunCli(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{CliProgram().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss / 1024.0};
}

void Measure(benchmark::State& state, const std::vector<std::string>& arguments) {
    double peak = 0;
    for (auto _ : state) {
        const ProcessRun run = RunCli(arguments);
        if (run.seconds == 0) {
            state.SkipWithError("vktarchive-cli could not be started");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}

void BM_CliStartUp(benchmark::State& state) {
    Measure(state, {"--json", "/dev/null"});
}

void BM_CliPrimaryFlight(benchmark::State& state) {
    const fs::path flight = vkt::bench::WriteGeneratedFlight(
        fs::temp_directory_path() / ("vkt-bench-cli-" + std::to_string(state.range(0))),
        static_cast<int>(state.range(0)));
    Measure(state, {"--kind", "2", "--primary", flight.string(), "--json", "/dev/null"});
    state.counters["samples"] = static_cast<double>(state.range(0));
}

// The flight with one of its files replaced by 4 GiB of zeros (a sparse file: no disk is
// used, every byte is still read): the run refuses or cuts what no flight holds, in
// seconds and in little memory.
const char* const HugeFileOfFlight[] = {".TAE03", ".KN04", ".prof.1", ".tu", ".CRD", ".info"};

void BM_CliFlightWithAHugeFile(benchmark::State& state) {
    const std::string extension = HugeFileOfFlight[state.range(0)];
    const fs::path folder = fs::temp_directory_path() / ("vkt-bench-cli-huge" + extension);
    fs::remove_all(folder);
    const fs::path flight = vkt::bench::WriteGeneratedFlight(folder, 7000);
    const fs::path huge = folder / ("20081231-0630" + extension);
    fs::resize_file(huge, 0);
    fs::resize_file(huge, std::uintmax_t{4} << 30);
    state.SetLabel(huge.filename().string());
    Measure(state,
            {"--kind", "2", "--primary", flight.string(), "--export-kml", "--json", "/dev/null"});
    fs::remove_all(folder);
}

// Six flights' level files of 2 GiB each, scanned by six threads.
void BM_CliScanOfHugeFiles(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "vkt-bench-cli-huge-scan";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int day = 1; day <= 6; ++day) {
        const fs::path file = folder / ("2009010" + std::to_string(day) + "-0630.prof.1");
        vkt::bench::WriteGeneratedFlight(folder / "flight", 10);
        fs::copy_file(folder / "flight" / "20081231-0630.TAE03",
                      folder / ("2009010" + std::to_string(day) + "-0630.TAE03"));
        std::FILE* created = std::fopen(file.c_str(), "w");
        if (created)
            std::fclose(created);
        fs::resize_file(file, std::uintmax_t{2} << 30);
    }
    fs::remove_all(folder / "flight");
    Measure(state, {"--scan", folder.string(), "--jobs", "6", "--json", "/dev/null"});
    fs::remove_all(folder);
}

BENCHMARK(BM_CliStartUp)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliPrimaryFlight)
    ->Arg(7000)
    ->Arg(70000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliFlightWithAHugeFile)
    ->DenseRange(0, std::size(HugeFileOfFlight) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliScanOfHugeFiles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
