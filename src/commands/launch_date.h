// The launch date at the start of a flight's base name, ending at its first "-": either
// "yyyymmdd" (compact: 20081231-0630) or "d.m.yyyy" with day and month without leading
// zeros allowed (dotted: 31.12.2008-0630). The neighbour-day items and the archive read
// the date by the same rule.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace vkt {

struct LaunchDate {
    std::chrono::year_month_day date;
    bool dotted = false;
};

// The date part ("20081231" or "31.12.2008") as a date; none when a part is not an
// integer or the date does not exist.
std::optional<LaunchDate> ParseLaunchDate(std::string_view datePart);

} // namespace vkt
