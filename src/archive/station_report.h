// The station's monthly report of its soundings: for each year and month, the flights,
// how many reached 100, 50 and 10 hPa, the mean and highest top height, the flights
// read with an error and those whose КН-04 message disagrees with the flight. Made from
// the entries alone; flights without a launch date have no month and are left out.
#pragma once

#include "archive/archive_entry.h"

#include <optional>
#include <span>
#include <vector>

namespace vkt {

struct ReportMonth {
    int year = 0, month = 0;
    int flights = 0;
    int reached100 = 0, reached50 = 0, reached10 = 0; // lowest pressure at or above the level
    std::optional<double> meanTop, maxTop;            // gpm, of the flights with a top
    int errors = 0;
    int tempMismatches = 0;
};

// The months with flights, by year and month.
std::vector<ReportMonth> StationReportOf(std::span<const ArchiveEntry> entries);

} // namespace vkt
