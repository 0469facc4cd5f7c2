// The flight's values at a pressure, as a TEMP message codes them: the processed level
// at that pressure, or the two levels around it interpolated linearly in ln p.
#pragma once

#include "analysis/sounding.h"

#include <optional>

namespace vkt {

struct FlightValues {
    double p = 0;                // hPa
    double z = 0;                // gpm
    double t = 0;                // °C
    std::optional<double> rh;    // %
    std::optional<double> dir;   // degrees
    std::optional<double> speed; // m/s
};

// None outside the pressures of the sounding. A value missing at either level around
// the pressure is missing.
std::optional<FlightValues> FlightValuesAt(const Sounding& sounding, double p);

// The dew-point depressions that the whole-percent humidity allows: from that of the
// humidity + 0.5 % to that of the humidity - 0.5 % (none above: no dew point).
struct DepressionRange {
    double low = 0;
    std::optional<double> high;
};
DepressionRange DepressionRangeOf(double t, double rh);

} // namespace vkt
