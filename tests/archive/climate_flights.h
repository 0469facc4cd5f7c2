// Flights for the climatology's tests: an archive of known flights on disk, and entries
// built in memory with the values a climatology reads.
#pragma once

#include "archive/archive_entry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vkt::archive_test {

// The archive of the climatology's tests: three January 2009 flights (500 hPa at -20,
// -22 and -24 °C, the last ending at 150 hPa) without КН-04 texts, and two December 2008
// flights with theirs, one agreeing (20081231-0630), one coding another 700 hPa
// temperature (20081230-0630).
void WriteClimateArchive(const std::filesystem::path& folder);

// An entry launched on that day and hour (none: a name without the time), nothing else.
ArchiveEntry DatedEntry(int year, int month, int day, std::optional<int> hour = 12);

} // namespace vkt::archive_test
