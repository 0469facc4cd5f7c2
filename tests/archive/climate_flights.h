// Flights written for the climatology's tests: МАРЛ / Вектор processed levels (.TAE03)
// of the levels given, in the table layout of the ground system, and entries built in
// memory with the values a climatology reads.
#pragma once

#include "archive/archive_entry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vkt::archive_test {

struct TableLevel {
    double p, z, t;                // hPa, gpm, °C
    std::optional<int> rh;         // %
    std::optional<int> dir, speed; // degrees, m/s
};

// A .TAE03 file of those levels (heights to the metre, temperatures to 0.1 °C).
void WriteTae03(const std::filesystem::path& file, const std::vector<TableLevel>& levels);

// A January flight of the station, its 500 hPa temperature given; a flight that bursts
// early ends at its top pressure. Winds from the west, no humidity at 10 hPa.
std::vector<TableLevel> Ascent(double t500, double topPressure = 10);

// The archive of the climatology's tests: three January 2009 flights (500 hPa at -20,
// -22 and -24 °C, the last ending at 150 hPa) without КН-04 texts, and two December 2008
// flights with theirs, one agreeing (20081231-0630), one coding another 700 hPa
// temperature (20081230-0630).
void WriteClimateArchive(const std::filesystem::path& folder);

// An entry launched on that day and hour whose only surface values are those given.
ArchiveEntry DatedEntry(int year, int month, int day, std::optional<int> hour = 12);

} // namespace vkt::archive_test
