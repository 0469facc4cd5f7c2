// Throughput of the text stream primitives on a 100 MB file written once into the
// temporary folder: ReadNumber over whitespace-separated decimals, ReadTextLine.
#include "store/text_stream.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

constexpr std::size_t FileBytes = 100u << 20;

std::filesystem::path NumbersFile() {
    static const auto path = [] {
        auto p = std::filesystem::temp_directory_path() / "vkt_bench_numbers.txt";
        if (std::filesystem::exists(p) && std::filesystem::file_size(p) >= FileBytes)
            return p;
        std::ofstream out(p, std::ios::binary);
        std::mt19937 rng(1);
        std::uniform_real_distribution<double> value(-60.0, 40000.0);
        char line[96];
        std::size_t written = 0;
        while (written < FileBytes) {
            const int n =
                std::snprintf(line, sizeof line, "%9.1f %7.2f %5.0f %10.4f\r\n", value(rng),
                              value(rng) / 1000, value(rng) / 400, value(rng) / 7);
            out.write(line, n);
            written += static_cast<std::size_t>(n);
        }
        return p;
    }();
    return path;
}

void BM_ReadNumber(benchmark::State& state) {
    const auto path = NumbersFile();
    double sum = 0;
    for (auto _ : state) {
        vkt::TextStream s(path);
        while (!s.AtEndIgnoringBlanks())
            sum += s.ReadNumber();
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadNumber)->Unit(benchmark::kMillisecond);

void BM_ReadTextLine(benchmark::State& state) {
    const auto path = NumbersFile();
    std::size_t chars = 0;
    std::string line;
    for (auto _ : state) {
        vkt::TextStream s(path);
        while (!s.AtEnd()) {
            s.ReadTextLine(line);
            chars += line.size();
        }
    }
    benchmark::DoNotOptimize(chars);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadTextLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
