// The primary flight against the secondary one: the secondary interpolated in height to
// each primary level and the differences secondary - primary, by 1 km height layers and by
// standard pressure layers.
#pragma once

#include "analysis/sounding.h"

#include <optional>
#include <string>
#include <vector>

namespace vkt {

// One level of the primary flight with the secondary's differences there (absent where
// either flight lacks the quantity).
struct LevelDifference {
    double z = 0;                 // gpm of the primary level
    double p = 0;                 // hPa of the primary level
    std::optional<double> dT;     // °C
    std::optional<double> dRH;    // %
    std::optional<double> dSpeed; // m/s
    std::optional<double> dDir;   // degrees, wrapped into -180..180
};

// Mean and population standard deviation of one difference over the layer's pairs.
struct DifferenceStatistics {
    int n = 0;
    std::optional<double> mean;
    std::optional<double> std;
};

struct LayerStatistics {
    std::string label; // "0-1 km", "surface-850", "850-700" ...
    double bottom = 0; // gpm above the first primary level, or hPa
    double top = 0;    // (the bottom is included, the top is not)
    int n = 0;         // primary levels of the layer with the secondary interpolated there
    DifferenceStatistics dT, dRH, dSpeed, dDir;
};

struct FlightComparison {
    std::vector<LayerStatistics> heightLayers;
    std::vector<LayerStatistics> pressureLayers;
    std::vector<LevelDifference> pairs; // one per primary level within the secondary's range
    AnalysisNotes notes;
};

// The comparison of two soundings (linear interpolation in height, wind through u and v).
FlightComparison CompareFlights(const Sounding& primary, const Sounding& secondary);

} // namespace vkt
