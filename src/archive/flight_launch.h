// The launch date of an archive flight by the naming of its ground system.
#pragma once

#include "archive/archive_entry.h"
#include "archive/launch_time.h"

#include <optional>
#include <string_view>

namespace vkt {

// The launch of a flight file's name (bare or full) by LaunchTimeOfName; failing that,
// by its kind's own naming, a date without a time: the АВК-М level file "KNyymmdd.*"
// and the АВК-ЛОТ file "Ayymmddn.EDT" (one letter, the date, the release of the day).
// A two-digit year 70 to 99 is 19yy, 00 to 69 is 20yy.
std::optional<LaunchTime> LaunchTimeOfFlight(std::string_view fileName, FlightKind kind);

} // namespace vkt
