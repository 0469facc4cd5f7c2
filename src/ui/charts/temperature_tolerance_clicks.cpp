/*
 * Passes clicked points of the charts to dTHClick and tracks whether such a click fixed the bottom
 * axis of ChrtTemp. That axis is released along two paths, the ZoomUndone signal and a changed
 * reset counter seen in AfterCommand, which both end in ReleaseTemperatureAxis.
 */
#include "ui/charts/temperature_tolerance_clicks.h"

#include "commands/session.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_interactions.h"
#include "ui/charts/chart_set.h"
#include "ui/charts/chart_widget.h"
#include <qcustomplot.h>

namespace vkt {

TemperatureToleranceClicks::TemperatureToleranceClicks(Session& session, const ChartSet& charts,
                                                       const ChartInteractions& interactions,
                                                       QObject* parent)
    : QObject(parent), session_(session), charts_(charts),
      temperature_(*interactions.Interaction(ChartId::ChrtTemp)),
      zoomResets_(session.ZoomResets(ChartId::ChrtTemp)) {
    // Only the series with a click action (rawTH, dTH) report a clicked point.
    for (ChartWidget* chart : charts_.Charts())
        if (chart)
            connect(interactions.Interaction(chart->Chart()), &ChartInteraction::PointClicked, this,
                    &TemperatureToleranceClicks::PointClicked);
    connect(&temperature_, &ChartInteraction::ZoomUndone, this,
            &TemperatureToleranceClicks::ReleaseTemperatureAxis);
}

void TemperatureToleranceClicks::PointClicked(const std::string& series, int index,
                                              ClickModifiers modifiers) {
    ChartWidget* temperature = charts_.Chart(ChartId::ChrtTemp);
    const QCPRange shown = temperature->AxisOf(AxisId::Bottom)->range();
    SeriesCatalogue& catalogue = session_.Series();
    const AxisDefinition& axis = catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom);
    // Read before dTHClick, which may fix the axis; axis is a reference, so the later call sees
    // the new state.
    const bool wasAutomatic = axis.Automatic();
    if (!dTHClick(catalogue, {series, index, MouseButton::Right, modifiers},
                  {shown.lower, shown.upper}))
        return;
    // An axis that was already fixed before the click is not claimed, so a later undo of the zoom
    // leaves it fixed.
    if (wasAutomatic && !axis.Automatic())
        axisFixedByClick_ = true;
    temperature_.SyncKeepingZoom();
    temperature->ApplySeriesLook(catalogue.Series("rawTHtrop")); // purple or maroon
    temperature->Replot();
}

void TemperatureToleranceClicks::AfterCommand() {
    // Comparing with the last count seen releases the axis once, however many resets one command
    // made.
    const std::uint64_t resets = session_.ZoomResets(ChartId::ChrtTemp);
    if (resets == zoomResets_)
        return;
    zoomResets_ = resets;
    ReleaseTemperatureAxis();
}

void TemperatureToleranceClicks::ReleaseTemperatureAxis() {
    if (!axisFixedByClick_)
        return;
    // Cleared first, so that a ZoomUndone arriving during the UndoZoom below would return at once.
    axisFixedByClick_ = false;
    session_.Series().Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom).SetAutomatic();
    charts_.Chart(ChartId::ChrtTemp)->UndoZoom();
}

} // namespace vkt
