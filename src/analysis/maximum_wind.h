// Maximum-wind levels of a sounding (WMO Manual on Codes, FM 35 TEMP, regulation 35.2.3).
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"

#include <vector>

namespace vkt {

// The level of greatest speed above 30 m/s at pressures below 500 hPa (of equal speeds
// the lowest), then every further local maximum above 30 m/s that exceeds the least speed
// between it and each maximum already taken by at least 10 m/s; lowest first.
std::vector<MaxWind> FindMaximumWinds(const Sounding& sounding);

} // namespace vkt
