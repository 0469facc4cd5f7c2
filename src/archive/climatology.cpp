/*
 * Gathers flights into twelve sums by calendar month, whatever their year, and turns each into
 * means and deviations in a single pass over the entries. The Quantities table drives the surface
 * part: each row pairs a function that reads a flight's value with the member that receives its
 * statistic, so adding and reading out use the same index. Entries may come in any order, since
 * the first and last launch are found by comparison.
 */
#include "archive/climatology.h"

namespace vkt {

namespace {

// This and the six functions below share one signature so that Quantities can point to them.
std::optional<double> HeightOf(const SurfaceValues& values) {
    return values.z;
}
std::optional<double> TemperatureOf(const SurfaceValues& values) {
    return values.t;
}
std::optional<double> DewPointOf(const SurfaceValues& values) {
    return values.td;
}
std::optional<double> HumidityOf(const SurfaceValues& values) {
    return values.rh;
}
std::optional<double> WindUOf(const SurfaceValues& values) {
    return values.u;
}
std::optional<double> WindVOf(const SurfaceValues& values) {
    return values.v;
}
std::optional<double> SpeedOf(const SurfaceValues& values) {
    return values.speed;
}

// The row order is also the column order in MonthSums::levels and the result of
// SurfaceQuantityIndex.
constexpr std::array<SurfaceQuantity, SurfaceQuantityCount> Quantities = {{
    {"z", HeightOf, &SurfaceClimate::z},
    {"t", TemperatureOf, &SurfaceClimate::t},
    {"td", DewPointOf, &SurfaceClimate::td},
    {"rh", HumidityOf, &SurfaceClimate::rh},
    {"u", WindUOf, &SurfaceClimate::u},
    {"v", WindVOf, &SurfaceClimate::v},
    {"speed", SpeedOf, &SurfaceClimate::speed},
}};

// The running statistics of one month, turned into its climate at the end.
struct MonthSums {
    int flights = 0;
    // Indexed by standard surface, then by row of Quantities.
    std::array<std::array<RunningStatistic, Quantities.size()>, StandardSurfaceCount> levels;
    // Slots are p, z, t for the tropopause and p, z, speed for the maximum wind, the member order
    // Climate relies on when it fills the structs.
    std::array<RunningStatistic, 3> tropopause, maxWind;

    void Add(const ArchiveEntry& entry) {
        // Counts the flight even if it has no surface values, so flights can exceed the n of a
        // statistic.
        ++flights;
        for (std::size_t s = 0; s < StandardSurfaceCount; ++s)
            if (const auto& values = entry.climate.surfaces[s])
                for (std::size_t q = 0; q < Quantities.size(); ++q)
                    levels[s][q].Add(Quantities[q].of(*values));
        const KeyFigures& figures = entry.figures;
        tropopause[0].Add(figures.tropopausePressure);
        tropopause[1].Add(figures.tropopauseHeight);
        tropopause[2].Add(figures.tropopauseTemperature);
        // The pressure comes from the climate values, the height and speed from the key figures.
        maxWind[0].Add(entry.climate.maxWindPressure);
        maxWind[1].Add(figures.maxWindHeight);
        maxWind[2].Add(figures.maxWindSpeed);
    }

    MonthClimate Climate(int month) const {
        MonthClimate climate;
        climate.month = month;
        climate.flights = flights;
        for (std::size_t s = 0; s < StandardSurfaceCount; ++s) {
            climate.levels[s].p = StandardPressures[s];
            for (std::size_t q = 0; q < Quantities.size(); ++q)
                climate.levels[s].*Quantities[q].statistic = levels[s][q].Result();
        }
        climate.tropopause = {tropopause[0].Result(), tropopause[1].Result(),
                              tropopause[2].Result()};
        climate.maxWind = {maxWind[0].Result(), maxWind[1].Result(), maxWind[2].Result()};
        return climate;
    }
};

} // namespace

std::span<const SurfaceQuantity, SurfaceQuantityCount> SurfaceQuantities() {
    return Quantities;
}

std::size_t SurfaceQuantityIndex(std::string_view key) {
    std::size_t index = 0;
    // Stops at the first match or runs to the table's size, so callers must check the result
    // before using it as an index.
    while (index < Quantities.size() && Quantities[index].key != key)
        ++index;
    return index;
}

Climatology ClimatologyOf(std::span<const ArchiveEntry> entries) {
    std::array<MonthSums, 12> sums;
    Climatology climatology;
    for (const ArchiveEntry& entry : entries) {
        // The month becomes an array index below, so 1 to 12 is required; January goes to slot 0,
        // December to slot 11.
        if (!entry.launch || entry.launch->month < 1 || entry.launch->month > 12)
            continue;
        sums[static_cast<std::size_t>(entry.launch->month - 1)].Add(entry);
        ++climatology.flights;
        if (!climatology.first || *entry.launch < *climatology.first)
            climatology.first = entry.launch;
        if (!climatology.last || *climatology.last < *entry.launch)
            climatology.last = entry.launch;
    }
    // Months without flights are filled in too, so each has its number and surface pressures.
    for (std::size_t m = 0; m < sums.size(); ++m)
        climatology.months[m] = sums[m].Climate(static_cast<int>(m) + 1);
    return climatology;
}

} // namespace vkt
