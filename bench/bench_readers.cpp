// Throughput and peak heap of the sounding file readers on generated files, each at two
// sizes a factor of ten apart (the time per byte should not grow with the file).
//   records_MB: the records the read leaves in the store; peak_heap_MB: the most heap the
//   read held at once, above what was allocated before it.
#include "readers/edt_res_reader.h"
#include "readers/kn_reader.h"
#include "readers/profile_reader.h"
#include "readers/tae_reader.h"
#include "readers/tu_crd_reader.h"
#include "support/reader_files.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {

// Heap accounting: every block carries its size in front of it.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};
constexpr std::size_t BlockHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    auto* block = static_cast<char*>(std::malloc(size + BlockHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = heapInUse += size;
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now))
        ;
    return block + BlockHeader;
}

void Release(void* p) {
    if (!p)
        return;
    char* block = static_cast<char*>(p) - BlockHeader;
    heapInUse -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

using vkt::bench::ReaderFormat;

class SilentPort : public vkt::OperatorPort {
public:
    void message(std::string_view) override {}
    void error(std::string_view) override {}
    std::optional<vkt::FileDialogAnswer> chooseFile(const vkt::FileDialogRequest&) override {
        return {};
    }
    void busy(bool) override {}
};

std::size_t RecordBytes(const vkt::SoundingStore& s) {
    return s.PrimaryLevels.Records().size() * sizeof(vkt::LevelRecord) +
           s.SecondaryLevels.Records().size() * sizeof(vkt::LevelRecord) +
           (s.PrimaryTu.Records().size() + s.SecondaryTu.Records().size()) * sizeof(vkt::TuSample) +
           (s.PrimaryCrd.Records().size() + s.SecondaryCrd.Records().size()) *
               sizeof(vkt::CrdSample) +
           s.ProfSamples.Records().size() * sizeof(vkt::ProfSample);
}

template <class Read> void MeasureRead(benchmark::State& state, ReaderFormat format, Read read) {
    const auto file = vkt::bench::ReaderFile(format, static_cast<std::size_t>(state.range(0)));
    SilentPort port;
    std::size_t peak = 0;
    std::size_t records = 0;
    for (auto _ : state) {
        vkt::SoundingStore store; // a fresh store: its lists grow from their initial room
        const std::size_t before = heapInUse.load();
        heapPeak = before;
        read(store, port, file);
        peak = heapPeak.load() - before;
        records = RecordBytes(store);
        benchmark::DoNotOptimize(store);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
    state.counters["records_MB"] = static_cast<double>(records) / (1 << 20);
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1 << 20);
}

void BM_ReadTu(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::Tu,
                [](auto& s, auto& p, const auto& f) { vkt::ReadTu(s.PrimaryTu, p, f); });
}
void BM_ReadCrd(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::Crd,
                [](auto& s, auto& p, const auto& f) { vkt::ReadCrd(s.PrimaryCrd, p, f); });
}
void BM_ReadKnTelemetry(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::KnTelemetry,
                [](auto& s, auto& p, const auto& f) { vkt::ReadKnTelemetry(s, p, f); });
}
void BM_ReadProfile(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::Prof,
                [](auto& s, auto& p, const auto& f) { vkt::ReadProfile(s, p, f, true); });
}
void BM_ReadTaeAvkAp(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::TaeAvkAp, [](auto& s, auto& p, const auto& f) {
        vkt::ReadTaeAvkAp(s, p, f, vkt::LevelTarget::Primary);
    });
}
void BM_ReadTaeMarlVektor(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::TaeMarl, [](auto& s, auto& p, const auto& f) {
        vkt::ReadTaeMarlVektor(s, p, f, vkt::LevelTarget::Primary);
    });
}
void BM_ReadKnLevels(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::KnLevels,
                [](auto& s, auto& p, const auto& f) { vkt::ReadKnLevels(s, p, f); });
}
void BM_ReadEdtLevels(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::Edt,
                [](auto& s, auto& p, const auto& f) { vkt::ReadEdtLevels(s, p, f); });
}
void BM_ReadResCoordinates(benchmark::State& state) {
    MeasureRead(state, ReaderFormat::Coordinates,
                [](auto& s, auto& p, const auto& f) { vkt::ReadResCoordinates(s, p, f); });
}

} // namespace

BENCHMARK(BM_ReadTu)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCrd)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadKnTelemetry)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProfile)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTaeAvkAp)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTaeMarlVektor)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadKnLevels)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEdtLevels)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadResCoordinates)->Arg(6'500)->Arg(65'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
