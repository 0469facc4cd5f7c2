// Lifting a parcel through the sounding: dry to its LCL (Romps 2017), moist above it
// (the pseudo-adiabat), with its LFC, EL, CAPE and CIN from the virtual temperatures of
// parcel and environment (Doswell and Rasmussen 1994) and its lifted index.
#pragma once

#include "analysis/environment.h"
#include "analysis/sounding_analysis.h"

#include <optional>

namespace vkt {

// Where a parcel starts: pressure hPa, height gpm, temperature and dew point K.
struct ParcelStart {
    double p = 0;
    double z = 0;
    double t = 0;
    double td = 0;

    bool operator==(const ParcelStart&) const = default;
};

// The parcel's temperature (K) at p above its start: dry to the LCL, moist above it.
// Nothing when its LCL cannot be found.
std::optional<double> LiftedTemperature(const ParcelStart& start, double p);

// The whole lift of one parcel through the environment above its start. LCL: Romps'
// height above the start and the dry adiabat's pressure at his temperature. CAPE and CIN:
// Rd times the integral over ln p of the virtual-temperature excess (trapezoid on the
// levels with the LCL and every crossing inserted), CAPE over the warmer parts from the
// LFC to the EL (or the top), CIN over the colder parts from the start to the LFC. LFC:
// the lowest crossing at or above the LCL into warmer (the LCL when warmer there); EL:
// the highest crossing above it into colder. Lifted index T_env(500) - T_parcel(500)
// (Galway 1956). What cannot be computed is absent with a note in the result.
ParcelResult LiftParcel(const Environment& environment, const ParcelStart& start);

} // namespace vkt
