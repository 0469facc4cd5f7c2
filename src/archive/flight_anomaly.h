// A flight against the climate of its calendar month: at each standard surface its value
// minus the month's mean, with the month's standard deviation beside it.
#pragma once

#include "archive/climatology.h"

#include <array>
#include <optional>

namespace vkt {

struct Deviation {
    std::optional<double> anomaly; // the flight's value minus the mean; none without either
    std::optional<double> sd;      // the month's sample standard deviation
};

struct SurfaceAnomaly {
    double p = 0;                                         // hPa
    std::array<Deviation, SurfaceQuantityCount> quantity; // in SurfaceQuantities' order
};

using FlightAnomaly = std::array<SurfaceAnomaly, StandardSurfaceCount>;

FlightAnomaly AnomalyOf(const StandardSurfaceValues& flight, const MonthClimate& month);

} // namespace vkt
