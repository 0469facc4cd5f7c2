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

// An entry launched on that day and hour whose only surface values are those given.
ArchiveEntry DatedEntry(int year, int month, int day, std::optional<int> hour = 12);

} // namespace vkt::archive_test
