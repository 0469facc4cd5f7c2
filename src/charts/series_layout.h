// The settings every series of the main window is created with: the design-time
// series of the window layout and the 33 run-time series.
#pragma once

#include "charts/series_look.h"
#include "charts/series_name.h"

#include <string>
#include <vector>

namespace vkt {

struct SeriesDefinition {
    SeriesName name;   // the key the series is found by
    std::string title; // the displayed title
    SeriesSet set;
    SeriesLook look;
};

// Chart by chart, in drawing order.
std::vector<SeriesDefinition> DesignTimeSeries();
// In the order they are attached to their charts.
std::vector<SeriesDefinition> RunTimeSeries();

} // namespace vkt
