// The sounding as the analysis reads it: every quantity against -ln p (ascending with the
// levels), worked out once per sounding and shared by the parcels, the Showalter index
// and the indices.
#pragma once

#include "analysis/column.h"
#include "analysis/sounding.h"

#include <vector>

namespace vkt {

struct Environment {
    std::vector<double> p; // hPa, at every level
    Column t;              // K, every level
    Column tv;             // K, every level; T at a level without a dew point
    Column z;              // gpm, every level
    Column td;             // °C, the levels with a dew point
    Column u, v;           // m/s, the levels with a wind
};

Environment EnvironmentOf(const Sounding& sounding);

// The -ln p coordinate where the environment reaches height z (linear in ln p between the
// levels); nothing outside the sounding.
std::optional<double> CoordinateAtHeight(const Environment& environment, double z);

} // namespace vkt
