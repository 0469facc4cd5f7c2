// Tropopauses of a sounding by the WMO (1957) lapse-rate rule.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"

#include <vector>

namespace vkt {

// Mean lapse rate -dT/dz between levels i and j (j above), K/km.
double LapseRate(const std::vector<SoundingLevel>& levels, std::size_t i, std::size_t j);

// The first tropopause: the lowest level at pressures <= 500 hPa where the lapse rate
// falls to 2 K/km or less and its mean to every level within 2 km above stays <= 2 K/km;
// each further one: the same rule at or above a level whose mean lapse rate to every
// level within 1 km above exceeds 3 K/km (WMO 1957, Technical Regulations). Lowest first.
std::vector<LevelPoint> FindTropopauses(const Sounding& sounding);

} // namespace vkt
