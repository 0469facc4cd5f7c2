// Which flights of an archive a climatology takes: a date range of the launch (as the
// scan keeps it) and the launch hours, the hour of the launch time the flight's name
// carries ("11,23" keeps the flights launched 11:00-11:59 and 23:00-23:59).
#pragma once

#include "archive/archive_entry.h"

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace vkt {

struct ClimateSelection {
    std::optional<int> fromDay, toDay; // LaunchTime::DayNumber, both inclusive
    std::set<int> hours;               // 0 to 23; empty: every hour
};

// Whether the flight belongs to the selection; with hours given, a flight whose name
// carries no launch time does not.
bool Selected(const ArchiveEntry& entry, const ClimateSelection& selection);

std::vector<ArchiveEntry> SelectedEntries(std::vector<ArchiveEntry> entries,
                                          const ClimateSelection& selection);

// "HH,HH,...": hours 0 to 23; none for any other text.
std::optional<std::set<int>> LaunchHoursOfText(std::string_view text);

} // namespace vkt
