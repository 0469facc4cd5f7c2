// Throughput of the primary processing run on a generated flight with as many raw
// profile, telemetry and radar samples each as the argument says: samples per second
// over the whole run (all three lists), the time's growth with the flight's length,
// and the memory the series hold per stored point.
#include "processing/process_primary.h"
#include "support/flight_generator.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ProcessPrimary(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    vkt::SoundingStore flight;
    vkt::bench::GenerateFlight(flight, samples);
    vkt::SeriesCatalogue series;
    series.CreateChartSeries();
    const vkt::ProcessingSettings settings;

    for (auto _ : state) {
        state.PauseTiming();
        vkt::SoundingStore store = flight;
        series.ClearPrimarySeries();
        state.ResumeTiming();
        vkt::ProcessPrimary(store, series, settings);
        benchmark::ClobberMemory();
    }

    std::size_t points = 0, bytes = 0;
    for (const auto* s : series.AllSeries()) {
        points += static_cast<std::size_t>(s->Count());
        bytes += s->PointMemoryBytes();
    }
    state.SetItemsProcessed(state.iterations() * 3 * samples);
    state.SetComplexityN(samples);
    state.counters["points"] = static_cast<double>(points);
    state.counters["bytes_per_point"] = points ? static_cast<double>(bytes) / points : 0;
}
BENCHMARK(BM_ProcessPrimary)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
