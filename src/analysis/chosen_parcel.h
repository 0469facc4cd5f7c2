// A parcel the operator chooses on the diagram: lifted from a pressure of the sounding,
// its temperature, dew point and height there interpolated linearly in ln p, by the same
// lift as the surface-based, mixed-layer and most-unstable parcels.
#pragma once

#include "analysis/parcel.h"
#include "analysis/sounding.h"

#include <optional>

namespace vkt {

// Where the parcel starts at pressure p (hPa); none outside the sounding's pressures or
// where it has no dew point.
std::optional<ParcelStart> ChosenParcelStart(const Environment& environment, double p);

// The lift of the parcel from p; a result without values and with a note saying why when
// it cannot start there. Never throws; no value is NaN or infinite.
ParcelResult LiftChosenParcel(const Sounding& sounding, double p);

} // namespace vkt
