// The window's charts by ChartId: one ChartWidget per 2D chart and the 3D track view,
// as the pages show them. The pictures, the context menus and the editor find a chart
// here.
#pragma once

#include "charts/chart_definition.h"

#include <vector>

class QWidget;

namespace vkt {

class ChartWidget;
class TrackView3D;

class ChartSet {
public:
    ChartSet();

    void Add(ChartWidget& chart);
    void SetView3D(TrackView3D& view) { view3D_ = &view; }

    // The 2D charts in the order of ChartId (ChrtTemp ... ChrtTD); nullptr for Chrt3D.
    const std::vector<ChartWidget*>& Charts() const { return charts_; }
    ChartWidget* Chart(ChartId id) const; // nullptr for Chrt3D
    TrackView3D& View3D() const { return *view3D_; }
    // The widget of any chart, the 3D view included.
    QWidget* ChartView(ChartId id) const;

private:
    std::vector<ChartWidget*> charts_;
    TrackView3D* view3D_ = nullptr;
};

} // namespace vkt
