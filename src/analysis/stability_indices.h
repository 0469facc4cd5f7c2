// Stability and moisture indices of a sounding from its values at 850, 700 and 500 hPa
// (interpolated linearly in ln p), the precipitable water and the 0-6 km bulk shear.
#pragma once

#include "analysis/environment.h"
#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"

#include <string>
#include <vector>

namespace vkt {

// K (George 1960), vertical, cross and total totals (Miller 1972), SWEAT (Miller 1972,
// AWS TR-200), precipitable water and the 0-6 km bulk shear; each absent, with a note,
// where the sounding lacks what it needs.
Indices ComputeIndices(const Sounding& sounding, const Environment& environment,
                       AnalysisNotes& notes);

// (1 / (rho_w g)) times the integral of w dp from the first level to the highest dew point
// (trapezoid in p), mm (AMS Glossary, "precipitable water").
std::optional<double> PrecipitableWater(const Sounding& sounding, AnalysisNotes& notes);

// Magnitude of the wind vector 6 km above the first level minus the one at it, m/s (u and
// v linear in ln p, at the pressure where the sounding reaches that height).
std::optional<double> BulkShear06(const Environment& environment, AnalysisNotes& notes);

// SWEAT = 12 Td850 + 20 (TT - 49) + 2 f850 + f500 + 125 (sin(dd500 - dd850) + 0.2), winds in
// knots, with Miller's (1972) conditions on each term.
double Sweat(double td850, double totalTotals, double dir850, double knots850, double dir500,
             double knots500);

} // namespace vkt
