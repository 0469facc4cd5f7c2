// The series model: appending points in either point order, inserting points out of x
// order, and the memory all series of the catalogue hold per stored point after a long
// generated flight has been processed and a secondary track drawn over it
// (target: at most 32 bytes per point on average).
#include "charts/level_charts.h"
#include "charts/secondary_charts.h"
#include "charts/series_catalogue.h"
#include "processing/process_primary.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <numbers>

namespace vkt {
namespace {

ChartSeries BenchSeries(PointOrder order) {
    SeriesLook look;
    look.order = order;
    return ChartSeries("rD1", "rD1", SeriesSet::Primary, SeriesOrigin::RunTime, look);
}

void BM_AppendSortedByX(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto s = BenchSeries(PointOrder::SortedByX);
        for (int i = 0; i < n; ++i)
            s.AddXY(i * 0.5, i);
        benchmark::DoNotOptimize(s.XValues().data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AppendSortedByX)->RangeMultiplier(10)->Range(1000, 1000000);

void BM_AppendLabelled(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto s = BenchSeries(PointOrder::Insertion);
        for (int i = 0; i < n; ++i)
            s.AddXY(i, -i, "1234");
        benchmark::DoNotOptimize(s.XValues().data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AppendLabelled)->RangeMultiplier(10)->Range(1000, 1000000);

// Radar samples arrive nearly in time order; one in a hundred is a little late.
void BM_InsertSortedWithLateSamples(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto s = BenchSeries(PointOrder::SortedByX);
        for (int i = 0; i < n; ++i)
            s.AddXY(i % 100 == 99 ? i - 50 : i, i);
        benchmark::DoNotOptimize(s.XValues().data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_InsertSortedWithLateSamples)->RangeMultiplier(10)->Range(1000, 100000);

constexpr int FlightSamples = 100000;
constexpr float SampleStep = 0.1f; // s

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// A balloon rising at 5 m/s and drifting east-north-east at 10 m/s, marked every 50
// samples, with a missing value now and then.
void GenerateFlight(SoundingStore& store) {
    for (int i = 0; i < FlightSamples; ++i) {
        const float t = i * SampleStep;
        const float h = 5 * t;
        const double s = 10.0 * t + 100;
        const float range = static_cast<float>(std::hypot(s, h));
        const float elevation = static_cast<float>(std::atan2(h, s) * 180 / std::numbers::pi);
        const float azimuth = static_cast<float>(70 + 5 * std::sin(Radians(t)));
        const float temperature = 15 - 0.0065f * h;
        const float humidity = 80 - h / 500;

        ProfSample p;
        p.Time = t;
        p.Height = h;
        p.HeightAboveLaunch = h;
        p.SlantRange = range;
        p.Elevation = elevation;
        p.Azimuth = azimuth;
        p.Temperature = temperature;
        p.Humidity = humidity;
        p.WindDir = 250;
        p.WindSpeed = 10;
        p.Marks = i % 50 == 0 ? (MarkT | MarkU | MarkD | MarkV) : 0;
        store.ProfSamples.AddRecord(p);

        store.PrimaryTu.AddRecord({t, i % 97 == 0 ? NoValue : temperature, humidity});
        store.PrimaryCrd.AddRecord({t, range, elevation, azimuth});
        store.SecondaryCrd.AddRecord({t, range * 1.01f, elevation, azimuth + 1});
        store.SecondaryTu.AddRecord({t, temperature + 0.2f, humidity - 1});

        PeriodSample period;
        period.Time = 0.25 + t / 86400.0;
        period.PeriodRef = 1000;
        period.PeriodT1 = i % 113 == 0 ? NoValue : 1200 + temperature;
        period.PeriodT2 = 1300 + temperature;
        period.PeriodU = 1500 + humidity;
        store.TdPeriods.AddRecord(period);
    }
    for (int i = 0; i < 3000; ++i) {
        LevelRecord level;
        level.Height = 10.0f * i;
        level.Temperature = 15 - 0.0065f * level.Height;
        level.Humidity = 70;
        level.WindDir = 250;
        level.WindSpeed = 10;
        store.PrimaryLevels.AddRecord(level);
        store.SecondaryLevels.AddRecord(level);
    }
    store.PrimaryLastWindLevel = 2999;
    store.SecondaryLastWindLevel = 2999;
}

void BM_FlightSeriesMemory(benchmark::State& state) {
    double bytesPerPoint = 0;
    double points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SoundingStore store;
        GenerateFlight(store);
        SeriesCatalogue catalogue;
        catalogue.CreateChartSeries();
        state.ResumeTiming();

        ShowPrimaryLevels(store, catalogue, "absent.SPoints");
        ProcessPrimary(store, catalogue, ProcessingSettings{});
        ShowSecondaryLevels(store, catalogue);
        ShowSecondaryTuCrd(store, catalogue);

        std::size_t bytes = 0;
        std::size_t count = 0;
        for (const auto* s : std::as_const(catalogue).AllSeries()) {
            bytes += s->PointMemoryBytes();
            count += static_cast<std::size_t>(s->Count());
        }
        bytesPerPoint = static_cast<double>(bytes) / static_cast<double>(count);
        points = static_cast<double>(count);
    }
    state.counters["bytes_per_point"] = bytesPerPoint;
    state.counters["points"] = points;
}
BENCHMARK(BM_FlightSeriesMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace vkt
BENCHMARK_MAIN();
