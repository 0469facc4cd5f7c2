// A deterministic summer ascent to 35 km as processed levels: warm and moist below, a
// tropopause near 11 km, a jet near 10 km, the small ripples of 1 Hz data.
#pragma once

#include "store/records.h"

#include <vector>

namespace vkt::bench {

std::vector<LevelRecord> GenerateSoundingLevels(int levels);

} // namespace vkt::bench
