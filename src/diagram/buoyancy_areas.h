// The areas shaded between a lifted parcel and the environment on the diagram: CAPE
// where the parcel is warmer (from its LFC to its EL, or to the sounding's top without
// an EL) and CIN where it is colder below its LFC. Both are taken, as the CAPE and CIN
// themselves, between the virtual temperatures of parcel and environment.
#pragma once

#include "analysis/sounding.h"
#include "diagram/diagram_projection.h"

#include <optional>
#include <utility>
#include <vector>

namespace vkt {

struct BuoyancyArea {
    bool positive = false; // CAPE; else CIN
    // Closed outline (p, virtual temperature in °C): up along the parcel, back down
    // along the environment.
    std::vector<PressureTemperature> outline;
};

struct LiftedParcel {
    std::vector<std::pair<double, double>> path; // (p hPa, T °C) from the parcel's level up
    double mixingRatio = 0;                      // kg/kg, kept below the LCL
    std::optional<double> lclPressure;
    std::optional<double> lfcPressure; // none: no CAPE and no CIN
    std::optional<double> elPressure;  // none: CAPE up to the top
};

std::vector<BuoyancyArea> BuoyancyAreas(const Sounding& environment, const LiftedParcel& parcel);

// The virtual temperature (°C) of the parcel at a point of its path.
double ParcelVirtualTemperature(const LiftedParcel& parcel, double p, double t);

} // namespace vkt
