// The flight's values at a pressure, as a TEMP message codes them: the processed level
// at that pressure, or the two levels around it interpolated linearly in ln p.
#pragma once

#include "analysis/sounding.h"

#include <optional>
#include <vector>

namespace vkt {

struct FlightValues {
    double p = 0;                // hPa
    double z = 0;                // gpm
    double t = 0;                // °C
    std::optional<double> td;    // °C, as the sounding holds it
    std::optional<double> rh;    // %
    std::optional<double> dir;   // degrees
    std::optional<double> speed; // m/s
};

// None outside the pressures of the sounding. A value missing at either level around
// the pressure is missing.
std::optional<FlightValues> FlightValuesAt(const Sounding& sounding, double p);

// What a pressure coded to a step stands for. The flight's processed levels within
// half the step of p are what the message was coded from: `at` is the nearest of them
// and `candidates` all of them. Without such a level, any pressure from p - half to
// p + half within the flight: `at` the values at p, `candidates` those at the two ends
// (`interpolated` true). None when p lies outside the flight.
struct FlightSpan {
    FlightValues at;
    std::vector<FlightValues> candidates;
    bool interpolated = false;
};
std::optional<FlightSpan> FlightSpanAt(const Sounding& sounding, double p, double halfStep);

// The dew-point depressions that the whole-percent humidity allows: from that of the
// humidity + 0.5 % to that of the humidity - 0.5 % (none above: no dew point).
struct DepressionRange {
    double low = 0;
    std::optional<double> high;
};
DepressionRange DepressionRangeOf(double t, double rh);

} // namespace vkt
