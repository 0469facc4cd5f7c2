// Level files written for the tests: МАРЛ / Вектор processed levels (.TAE03) of the
// levels given, in the table layout of the ground system.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace vkt::test {

struct TableLevel {
    double p, z, t;                // hPa, gpm, °C
    std::optional<int> rh;         // %
    std::optional<int> dir, speed; // degrees, m/s
};

// A .TAE03 file of those levels (heights to the metre, temperatures to 0.1 °C).
void WriteTae03(const std::filesystem::path& file, const std::vector<TableLevel>& levels);

// A winter flight of the station, its 500 hPa temperature given; a flight that bursts
// early ends at its top pressure. Winds from the west, no humidity at 10 hPa.
std::vector<TableLevel> Ascent(double t500, double topPressure = 10);

} // namespace vkt::test
