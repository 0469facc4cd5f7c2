#include "ui/charts/temperature_tolerance_clicks.h"

#include "ui/app/main_window.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_interactions.h"
#include "ui/charts/chart_widget.h"

namespace vkt {

TemperatureToleranceClicks::TemperatureToleranceClicks(MainWindow& window,
                                                       const ChartInteractions& charts)
    : QObject(&window), window_(window), temperature_(*charts.Interaction(ChartId::ChrtTemp)),
      zoomResets_(window.CommandSession().ZoomResets(ChartId::ChrtTemp)) {
    // Only the series with a click action (rawTH, dTH) report a clicked point.
    for (ChartWidget* chart : window_.Charts())
        if (chart)
            connect(charts.Interaction(chart->Chart()), &ChartInteraction::PointClicked, this,
                    &TemperatureToleranceClicks::PointClicked);
    connect(&temperature_, &ChartInteraction::ZoomUndone, this,
            &TemperatureToleranceClicks::ReleaseTemperatureAxis);
}

void TemperatureToleranceClicks::PointClicked(const std::string& series, int index,
                                              ClickModifiers modifiers) {
    ChartWidget* temperature = window_.Chart(ChartId::ChrtTemp);
    const QCPRange shown = temperature->AxisOf(AxisId::Bottom)->range();
    SeriesCatalogue& catalogue = window_.CommandSession().Series();
    const AxisDefinition& axis = catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom);
    const bool wasAutomatic = axis.Automatic();
    if (!dTHClick(catalogue, {series, index, MouseButton::Right, modifiers},
                  {shown.lower, shown.upper}))
        return;
    if (wasAutomatic && !axis.Automatic())
        axisFixedByClick_ = true;
    temperature_.SyncKeepingZoom();
    temperature->ApplySeriesLook(catalogue.Series("rawTHtrop")); // purple or maroon
    temperature->Replot();
}

void TemperatureToleranceClicks::AfterCommand() {
    const std::uint64_t resets = window_.CommandSession().ZoomResets(ChartId::ChrtTemp);
    if (resets == zoomResets_)
        return;
    zoomResets_ = resets;
    ReleaseTemperatureAxis();
}

void TemperatureToleranceClicks::ReleaseTemperatureAxis() {
    if (!axisFixedByClick_)
        return;
    axisFixedByClick_ = false;
    window_.CommandSession().Series().Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom).SetAutomatic();
    window_.Chart(ChartId::ChrtTemp)->UndoZoom();
}

} // namespace vkt
