// The aerological diagram with a 7,000-level sounding (ten times the levels of a
// detailed flight): a redraw with the background cached, the first draw at a new size
// (background drawn afresh), and the PDF report of a realistic flight.
#include "analysis/sounding_analysis.h"
#include "support/realistic_sounding.h"
#include "ui/app/batch_run.h"
#include "ui/app/main_window.h"
#include "ui/diagram/aerological_diagram_view.h"
#include "ui/report/flight_report.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

namespace vkt {
namespace {

constexpr int kLevels = 7000;
constexpr int kRealisticLevels = 400;

struct LongSounding {
    Sounding sounding = bench::RealisticSounding(kLevels);
    SoundingAnalysis analysis = AnalyseSounding(sounding);
};

const LongSounding& Long() {
    static const LongSounding sounding;
    return sounding;
}

void ShowLongSounding(AerologicalDiagramView& diagram, DiagramProjection projection) {
    diagram.SetProjection(projection);
    diagram.SetContent({&Long().sounding, nullptr, &Long().analysis});
}

void BM_RedrawWithCachedBackground(benchmark::State& state) {
    AerologicalDiagramView diagram;
    ShowLongSounding(diagram, static_cast<DiagramProjection>(state.range(0)));
    diagram.resize(1200, 800);
    QImage image(diagram.size(), QImage::Format_RGB32);
    diagram.render(&image); // draws the background once
    for (auto _ : state) {
        diagram.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cached"] = diagram.BackgroundWasCached();
}
BENCHMARK(BM_RedrawWithCachedBackground)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FirstDrawAtNewSize(benchmark::State& state) {
    AerologicalDiagramView diagram;
    ShowLongSounding(diagram, static_cast<DiagramProjection>(state.range(0)));
    int width = 1200;
    for (auto _ : state) {
        width = width == 1200 ? 1201 : 1200; // every draw at a size not drawn before it
        diagram.resize(width, 800);
        QImage image(diagram.size(), QImage::Format_RGB32);
        diagram.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cached"] = diagram.BackgroundWasCached();
}
BENCHMARK(BM_FirstDrawAtNewSize)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ReportOfRealisticFlight(benchmark::State& state) {
    QTemporaryDir folder;
    const std::filesystem::path root(folder.path().toStdString());
    const std::filesystem::path flight = root / "20090701-1200.TAE03";
    bench::WriteRealisticTae03(flight, kRealisticLevels);
    BatchModalAnswerer answerer; // the flight's missing companion files
    MainWindow window(root / "bench.CNFG", 2);
    window.resize(1200, 800);
    window.OpenPrimary(flight);
    const std::filesystem::path pdf = root / "report.pdf";
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveReportPdf(pdf, window.Report(DiagramProjection::Emagram),
                                               window.ReportChartPictures()));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
}
BENCHMARK(BM_ReportOfRealisticFlight)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vkt
