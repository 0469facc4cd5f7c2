// The window with a generated flight ten times longer than a real one (70,000 raw
// samples, telemetry and radar coordinates): time from start to the shown, loaded
// window; one full redraw of the chart with the most points; the program's memory.
#include "charts/series_catalogue.h"
#include "support/flight_generator.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_widget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTimer>
#include <qcustomplot.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vkt {
namespace {

constexpr int kSamples = 70000;
constexpr int kSamplesPerLevel = 1000;
const char* const kBase = "20090315-0630";

std::string Field(const char* format, double value, int width, bool present) {
    char text[32];
    if (present)
        std::snprintf(text, sizeof text, format, value);
    else
        std::snprintf(text, sizeof text, "%*s", width, "/");
    return text;
}

std::string MarkCodes(std::uint16_t marks) {
    std::string codes;
    if (marks & MarkT)
        codes += " T";
    if (marks & MarkU)
        codes += " U";
    if (marks & MarkD)
        codes += " D";
    if (marks & MarkV)
        codes += " V";
    return codes;
}

// The raw profile as the prof table lays it out: the columns under the header's labels.
void WriteProfile(const std::filesystem::path& file, const SoundingStore& store) {
    std::ofstream out(file);
    out << "t      d     h       P      E      A      D     V      T  U   TD  SP\n";
    for (const ProfSample& s : store.ProfSamples.Records()) {
        const bool range = s.SlantRange > -99;
        char head[64];
        std::snprintf(head, sizeof head, "%4.1f", s.Time);
        out << head << Field("%7.0f", s.SlantRange, 7, range) << Field("%6.0f", s.Height, 6, true)
            << Field("%8.1f", 1013 * std::exp(-s.HeightAboveLaunch / 8000.0), 8, true)
            << Field("%7.2f", s.Elevation, 7, true) << Field("%7.2f", s.Azimuth, 7, true)
            << Field("%7.1f", s.WindDir, 7, true) << Field("%6.1f", s.WindSpeed, 6, true)
            << Field("%7.1f", s.Temperature, 7, true) << Field("%3.0f", s.Humidity, 3, true)
            << "  -5.0 " << MarkCodes(s.Marks) << '\n';
    }
}

// Processed levels every 100 s of the ascent, in the МАРЛ table layout.
void WriteLevels(const std::filesystem::path& file, const SoundingStore& store) {
    std::ofstream out(file);
    out << "   N     H      P      T   U   D    V   TD\n";
    const auto& samples = store.ProfSamples.Records();
    for (std::size_t i = 0, level = 0; i < samples.size(); i += kSamplesPerLevel, ++level) {
        const ProfSample& s = samples[i];
        char line[96];
        std::snprintf(line, sizeof line, "%6zu%6.3f%7.1f%7.1f  %2.0f  %3.0f%4.0f\n", level,
                      s.Height / 1000, 1013 * std::exp(-s.HeightAboveLaunch / 8000.0),
                      s.Temperature, std::min(99.0f, s.Humidity), s.WindDir, s.WindSpeed);
        out << line;
    }
}

void WriteTelemetryAndCoordinates(const std::filesystem::path& folder, const SoundingStore& store) {
    std::ofstream tu(folder / (std::string(kBase) + ".tu"));
    for (const TuSample& s : store.PrimaryTu.Records())
        tu << s.Time << ' ' << s.Temperature << ' ' << s.Humidity << '\n';
    std::ofstream crd(folder / (std::string(kBase) + ".CRD"));
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    for (const CrdSample& s : store.PrimaryCrd.Records())
        crd << s.Time << ' ' << s.SlantRange << ' ' << s.Azimuth * kRadiansPerDegree << ' '
            << s.Elevation * kRadiansPerDegree << '\n';
}

// The generated flight's files, written once per run of the benchmark program and
// removed when it ends.
struct GeneratedFlight {
    GeneratedFlight()
        : folder(std::filesystem::temp_directory_path() /
                 ("vkt_bench_ui_" + std::to_string(getpid()))),
          levels(folder / (std::string(kBase) + ".TAE03")) {
        std::filesystem::create_directories(folder);
        {
            SoundingStore store;
            bench::GenerateFlight(store, kSamples);
            WriteLevels(levels, store);
            std::ofstream(folder / (std::string(kBase) + ".KN04")) << "KN04\n";
            WriteProfile(folder / (std::string(kBase) + ".prof.1"), store);
            WriteTelemetryAndCoordinates(folder, store);
        }
#ifdef __GLIBC__
        malloc_trim(0); // the generator's memory is not the viewer's
#endif
    }
    ~GeneratedFlight() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    GeneratedFlight(const GeneratedFlight&) = delete;
    GeneratedFlight& operator=(const GeneratedFlight&) = delete;

    std::filesystem::path folder;
    std::filesystem::path levels;
};

const std::filesystem::path& LongFlight() {
    static const GeneratedFlight flight;
    return flight.levels;
}

std::filesystem::path ConfigFile() {
    return LongFlight().parent_path() / "bench.CNFG";
}

// A message box during a load would stop the benchmark: confirm it and count it.
int ConfirmBoxesDuring(const std::function<void()>& action) {
    int boxes = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&boxes] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modal->accept();
            ++boxes;
        }
    });
    timer.start(5);
    action();
    return boxes;
}

double MegabytesResident() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3;
}

// Run first, in a program that has not loaded a flight yet: the memory of the program
// with the long flight loaded, then after every page has been shown once.
void BM_ProgramMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["before_window_MB"] = MegabytesResident();
        MainWindow window(ConfigFile(), 2);
        window.resize(1198, 776);
        window.show();
        ConfirmBoxesDuring([&] { window.OpenPrimary(LongFlight()); });
        QApplication::processEvents();
        state.counters["loaded_MB"] = MegabytesResident();
        for (int page = 0; page < window.Pages().count(); ++page) {
            window.Pages().setCurrentIndex(page);
            QApplication::processEvents();
        }
        state.counters["all_pages_MB"] = MegabytesResident();
        state.counters["peak_MB"] = PeakMegabytes();
    }
}
BENCHMARK(BM_ProgramMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_StartToLoadedWindow(benchmark::State& state) {
    const std::filesystem::path flight = LongFlight();
    int boxes = 0;
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>(ConfigFile(), 2);
        window->show();
        boxes += ConfirmBoxesDuring([&] { window->OpenPrimary(flight); });
        QApplication::processEvents(); // the shown page is painted
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["message_boxes"] = boxes;
}
BENCHMARK(BM_StartToLoadedWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int PointsOf(const SeriesCatalogue& catalogue, ChartId chart) {
    int points = 0;
    for (const ChartSeries* series : catalogue.SeriesOfChart(chart))
        points += series->Count();
    return points;
}

void BM_ReplotBusiestChart(benchmark::State& state) {
    MainWindow window(ConfigFile(), 2);
    window.show();
    ConfirmBoxesDuring([&] { window.OpenPrimary(LongFlight()); });
    ChartWidget* busiest = window.Charts().front();
    for (ChartWidget* chart : window.Charts())
        if (PointsOf(window.CommandSession().Series(), chart->Chart()) >
            PointsOf(window.CommandSession().Series(), busiest->Chart()))
            busiest = chart;
    const int points = PointsOf(window.CommandSession().Series(), busiest->Chart());
    for (int page = 0; page < window.Pages().count(); ++page)
        if (window.Pages().widget(page)->isAncestorOf(busiest))
            window.Pages().setCurrentIndex(page);
    QApplication::processEvents();
    for (auto _ : state)
        busiest->PlotRect()->parentPlot()->replot(QCustomPlot::rpImmediateRefresh);
    state.SetLabel(busiest->Definition().name);
    state.counters["points"] = points;
}
BENCHMARK(BM_ReplotBusiestChart)->Unit(benchmark::kMillisecond)->UseRealTime();

// A hidden page holds no points: showing the busiest page takes them from the model and
// draws them; the time of one such change of page.
void BM_ShowBusiestPage(benchmark::State& state) {
    MainWindow window(ConfigFile(), 2);
    window.resize(1198, 776);
    window.show();
    ConfirmBoxesDuring([&] { window.OpenPrimary(LongFlight()); });
    const int coordinates = MainWindow::PageIndex(TabPage::tsCRD);
    const int list = MainWindow::PageIndex(TabPage::tsPrimary);
    for (auto _ : state) {
        state.PauseTiming();
        window.Pages().setCurrentIndex(list);
        QApplication::processEvents();
        state.ResumeTiming();
        window.Pages().setCurrentIndex(coordinates);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowBusiestPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vkt
