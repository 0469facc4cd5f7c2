// A summer afternoon sounding of a continental station, for the diagram's and the
// report's benchmarks and pictures: a well-mixed layer under a moist surface (so that
// the surface parcel has CAPE), the tropopause near 12 km, a jet of 40 m/s at 11 km
// and a warming stratosphere up to 8 hPa. Deterministic.
#pragma once

#include "analysis/sounding.h"

#include <filesystem>

namespace vkt::bench {

// The sounding with the given number of levels (at least 2), evenly spaced in ln p.
Sounding RealisticSounding(int levels);

// The same levels as a МАРЛ / Вектор TAE03 file of processed levels.
void WriteRealisticTae03(const std::filesystem::path& file, int levels);

} // namespace vkt::bench
