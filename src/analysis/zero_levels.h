// Freezing and wet-bulb-zero levels: every height where the temperature, or the
// wet-bulb temperature, crosses 0 °C, linear in height between the levels, lowest first.
// A profile that only touches 0 °C at a level does not cross it there.
#pragma once

#include "analysis/sounding.h"

#include <vector>

namespace vkt {

std::vector<double> FreezingLevels(const Sounding& sounding);

// The wet-bulb temperature of the levels with a dew point (Normand's rule); it is worked
// out only where its sign does not follow from T < 0, Td > 0 or the level's theta-e.
std::vector<double> WetBulbZeroLevels(const Sounding& sounding);

} // namespace vkt
