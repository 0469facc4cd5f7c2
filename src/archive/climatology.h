// The climatology of a selection of flights: for each calendar month and standard
// surface the number of flights with a value, the mean and the sample standard
// deviation of each quantity, and the same for the first tropopause and the strongest
// maximum wind. Made from the entries alone (their key figures and climate values), so a
// climatology of a scanned archive reads no flight file. Flights without a launch date
// have no month and are left out.
#pragma once

#include "archive/archive_entry.h"
#include "archive/running_statistic.h"
#include "archive/standard_surfaces.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace vkt {

struct SurfaceClimate {
    double p = 0; // hPa
    Statistic z, t, td, rh, u, v, speed;
};

// One quantity of a standard surface, for the outputs and the anomalies: its key ("z",
// "t", "td", "rh", "u", "v", "speed"), its value in a flight and its statistic.
struct SurfaceQuantity {
    std::string_view key;
    std::optional<double> (*of)(const SurfaceValues& values);
    Statistic SurfaceClimate::*statistic;
};
inline constexpr std::size_t SurfaceQuantityCount = 7;
std::span<const SurfaceQuantity, SurfaceQuantityCount> SurfaceQuantities();
// The place of the quantity of that key in SurfaceQuantities; its count for another key.
std::size_t SurfaceQuantityIndex(std::string_view key);

struct TropopauseClimate {
    Statistic p, z, t; // hPa, gpm, °C
};

struct MaxWindClimate {
    Statistic p, z, speed; // hPa, gpm, m/s
};

struct MonthClimate {
    int month = 1;   // 1 to 12
    int flights = 0; // flights of the selection launched in this calendar month
    std::array<SurfaceClimate, StandardSurfaceCount> levels;
    TropopauseClimate tropopause;
    MaxWindClimate maxWind;
};

struct Climatology {
    int flights = 0; // dated flights taken
    std::optional<LaunchTime> first, last;
    std::array<MonthClimate, 12> months; // January first
};

Climatology ClimatologyOf(std::span<const ArchiveEntry> entries);

} // namespace vkt
