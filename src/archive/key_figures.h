// The key figures of a flight's sounding for the archive list, from the analysis of its
// processed levels: the first tropopause, the strongest wind, the lowest freezing level,
// the surface-based CAPE and the precipitable water.
#pragma once

#include "analysis/sounding_analysis.h"
#include "archive/archive_entry.h"

namespace vkt {

// The value as a table gives it, to 1 / partsPerUnit: the analysis works in double
// precision on the records' single-precision values, whose binary noise
// (223.60000610351562) means nothing. The result is the double nearest to the rounded
// decimal, so that its shortest text is that decimal.
std::optional<double> Rounded(std::optional<double> value, int partsPerUnit);

// The figures of the analysis of the flight's sounding: pressures, temperatures, speeds
// and water to 0.1, heights, directions and CAPE to 1. Never throws; a figure the
// sounding does not give stays empty.
KeyFigures KeyFiguresOf(const SoundingAnalysis& analysis);

// The maximum wind of greatest speed (of equal speeds, the first found); none without one.
const MaxWind* StrongestMaxWind(const SoundingAnalysis& analysis);

} // namespace vkt
