// The mouse on a chart with a long flight's telemetry (70,000 samples per series, ten
// times a real flight): a mouse move that updates the cross-hair and the axis values,
// against a full redraw of the chart; a zoom rectangle on the coordinate chart with its
// two custom axes, and its undo.
#include "charts/series_catalogue.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_widget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <qcustomplot.h>

#include <cmath>
#include <memory>

namespace vkt {
namespace {

constexpr int kSamples = 70000;

struct ShownChart {
    SeriesCatalogue catalogue;
    std::unique_ptr<ChartWidget> chart;
    ChartInteraction* interaction = nullptr;
};

std::unique_ptr<ShownChart> ChartWithTelemetry(ChartId id) {
    auto shown = std::make_unique<ShownChart>();
    shown->catalogue.CreateChartSeries();
    for (int i = 0; i < kSamples; ++i) {
        const double t = i * 0.5; // seconds since launch
        shown->catalogue.Series("rT1").AddXY(t, 15 - t * 0.006 + std::sin(t) * 0.3);
        shown->catalogue.Series("rU1").AddXY(t, 80 - t * 0.001);
        shown->catalogue.Series("rD1").AddXY(t, t * 0.005);
        shown->catalogue.Series("rA1").AddXY(t, 110 + t * 0.001);
        shown->catalogue.Series("rE1").AddXY(t, 30 - t * 0.0007);
        shown->catalogue.Series("rZ1").AddXY(t, t * 0.0025);
    }
    shown->chart = std::make_unique<ChartWidget>(shown->catalogue, id);
    shown->interaction = new ChartInteraction(*shown->chart, shown->catalogue);
    shown->chart->resize(1200, 800);
    shown->chart->show();
    shown->chart->Sync();
    shown->chart->Replot();
    return shown;
}

void BM_CrossHairMove(benchmark::State& state) {
    auto shown = ChartWithTelemetry(ChartId::ChrtTLM);
    ChartWidget& chart = *shown->chart;
    const QRect area = chart.PlotRect()->rect();
    int step = 0;
    for (auto _ : state) {
        const QPointF at(area.left() + 10 + (step++ % 500), area.center().y());
        QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&chart.Surface(), &move);
    }
}
BENCHMARK(BM_CrossHairMove)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state) {
    auto shown = ChartWithTelemetry(ChartId::ChrtTLM);
    for (auto _ : state)
        shown->chart->Replot();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

void BM_CoordinateZoomAndUndo(benchmark::State& state) {
    auto shown = ChartWithTelemetry(ChartId::ChrtCRD);
    const QRect area = shown->chart->PlotRect()->rect();
    for (auto _ : state) {
        shown->interaction->ZoomRectangle(area.topLeft() + QPoint(100, 100),
                                          area.center() + QPoint(50, 50));
        shown->interaction->UndoZoom();
    }
}
BENCHMARK(BM_CoordinateZoomAndUndo)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vkt
