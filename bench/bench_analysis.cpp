// The whole analysis of one sounding (three parcels with CAPE and CIN, Showalter,
// tropopauses, maximum winds, zero levels and every index) for a radiosonde's usual 200
// levels and for a 1 Hz ascent to 35 km (7,000 levels), with the time's growth in the
// levels; one parcel's lift from the surface to 100 hPa; and the sounding's building from
// the processed levels.
#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "analysis/thermodynamics.h"
#include "support/sounding_generator.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AnalyseSounding(benchmark::State& state) {
    const auto records = vkt::bench::GenerateSoundingLevels(static_cast<int>(state.range(0)));
    const vkt::Sounding sounding = vkt::BuildSounding(records);
    for (auto _ : state) {
        vkt::SoundingAnalysis analysis = vkt::AnalyseSounding(sounding);
        benchmark::DoNotOptimize(analysis);
    }
    const vkt::SoundingAnalysis analysis = vkt::AnalyseSounding(sounding);
    state.SetComplexityN(state.range(0));
    state.counters["levels"] = analysis.levels;
    state.counters["cape_sb"] = analysis.surfaceBased.cape.value_or(-1);
    state.counters["tropopauses"] = static_cast<double>(analysis.tropopauses.size());
}
BENCHMARK(BM_AnalyseSounding)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(3500)
    ->Arg(7000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_LiftSurfaceTo100Hectopascals(benchmark::State& state) {
    double t = 300.0;
    for (auto _ : state) {
        const auto lcl = vkt::LiftingCondensationLevel(1000.0, t, t - 8.0);
        benchmark::DoNotOptimize(vkt::MoistAdiabatTemperature(lcl->p, lcl->t, 100.0));
    }
}
BENCHMARK(BM_LiftSurfaceTo100Hectopascals)->Unit(benchmark::kMicrosecond);

void BM_BuildSounding(benchmark::State& state) {
    const auto records = vkt::bench::GenerateSoundingLevels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        vkt::Sounding sounding = vkt::BuildSounding(records);
        benchmark::DoNotOptimize(sounding);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildSounding)->Arg(200)->Arg(7000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
