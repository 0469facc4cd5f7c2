/*
 * Finds the window's chart widgets by ChartId, in a vector that ends at ChrtTD.
 */
#include "ui/charts/chart_set.h"

#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"

namespace vkt {

ChartSet::ChartSet() : charts_(static_cast<std::size_t>(ChartId::ChrtTD) + 1, nullptr) {}

void ChartSet::Add(ChartWidget& chart) {
    charts_[static_cast<std::size_t>(chart.Chart())] = &chart;
}

ChartWidget* ChartSet::Chart(ChartId id) const {
    const auto index = static_cast<std::size_t>(id);
    // An id beyond the vector gives nullptr, so a caller need not check it first.
    return index < charts_.size() ? charts_[index] : nullptr;
}

QWidget* ChartSet::ChartView(ChartId id) const {
    if (id == ChartId::Chrt3D)
        return view3D_;
    return Chart(id);
}

} // namespace vkt
