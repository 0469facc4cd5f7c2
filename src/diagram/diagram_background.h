// The background of the aerological diagram as polylines of the plane: isobars from
// 1050 hPa to the top, isotherms every 10 °C, dry adiabats every 10 K of θ, pseudo-
// adiabats every 4 °C of θw and saturation mixing-ratio lines at the usual values. They
// depend on the projection and the top pressure only, so a view computes them once and
// draws them again for each size and zoom.
#pragma once

#include "diagram/diagram_projection.h"

#include <string>
#include <vector>

namespace vkt {

enum class BackgroundFamily { Isobar, Isotherm, DryAdiabat, PseudoAdiabat, MixingRatio };

struct BackgroundLine {
    BackgroundFamily family = BackgroundFamily::Isobar;
    double value = 0;               // hPa, °C, K, °C of θw, g/kg
    std::string label;              // empty for a line drawn without a label (an isobar between the
                                    // standard levels)
    std::vector<PlanePoint> points; // from the bottom (or cold) end
};

// The top of the background: a little above the flight's top, at least 10 hPa, at most
// 1 hPa.
double BackgroundTopPressure(double flightTopPressure);

// Every background line of the projection up to topPressure (hPa).
std::vector<BackgroundLine> BackgroundLines(DiagramProjection projection, double topPressure);

// The isobars drawn, bottom first: every 50 hPa from 1050 to 100 and 925 hPa, then 70,
// 50, 30, 20, 10, 7, 5, 3, 2, 1 down to the top.
std::vector<double> BackgroundPressures(double topPressure);
// Whether an isobar is labelled: the standard levels 1000, 925, 850, 700, 500, 400, 300,
// 250, 200, 150, 100, 70, 50, 30, 20, 10 ... hPa.
bool IsStandardLevel(double pressure);

// The isobar of p across every temperature the background draws (a tropopause's line).
std::vector<PlanePoint> IsobarLine(DiagramProjection projection, double p);

// The saturation mixing ratios drawn (g/kg): 0.1 to 40.
std::vector<double> MixingRatioValues();

} // namespace vkt
