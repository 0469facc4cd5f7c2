// The eleven charts of the main window with their pages, hints, backgrounds and axes.
#pragma once

#include "charts/chart_definition.h"

#include <vector>

namespace vkt {

// In the order of ChartId.
std::vector<ChartDefinition> MainWindowCharts();

} // namespace vkt
