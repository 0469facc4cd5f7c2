// The mouse on the window's 2D charts: one ChartInteraction per chart (zoom, drag,
// clicks), the axis values under the mouse in the status bar, the chart's context menu
// on a right click beside the points (the 3D view's too), and the chart editor on a
// double click.
#pragma once

#include "charts/chart_definition.h"
#include "ui/charts/chart_window.h"

#include <QObject>

#include <vector>

namespace vkt {

class ChartInteraction;
struct ChartWindow;

class ChartInteractions : public QObject {
    Q_OBJECT
public:
    ChartInteractions(const ChartWindow& window, QObject* parent);

    // The interaction of a 2D chart; nullptr for Chrt3D.
    ChartInteraction* Interaction(ChartId chart) const;

    // The chart editor of a chart, opened on the part under the last press of the mouse.
    void EditChart(ChartId chart);

private:
    ChartWindow window_;
    std::vector<ChartInteraction*> interactions_; // by ChartId
};

} // namespace vkt
