// The launch date and time that start an archive flight's file name, and the UTC time
// text of the exported documents.
//
// The name starts with the launch date, up to its first "-": either "yyyymmdd" by
// character positions (then "-" and the launch time "hhmm", as in "20081231-0630.TAE03")
// or "d.m.yyyy" (then "-" and anything; the time when four digits "hhmm" follow).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vkt {

struct LaunchDate {
    std::chrono::year_month_day date;
    bool dotted = false; // written "d.m.yyyy"
};

// The date part of a name (before its first "-") as a date; none when a part is not an
// integer or the date does not exist.
std::optional<LaunchDate> ParseLaunchDate(std::string_view datePart);

// The launch date of a flight file's name, with or without folder and extension, and its
// time of day when a valid "hhmm" follows the date's "-"; none when the name holds no
// valid date followed by "-".
struct FlightNameLaunch {
    LaunchDate date;
    std::optional<std::chrono::minutes> timeOfDay;
};
std::optional<FlightNameLaunch> LaunchOfFlightName(std::string_view fileName);

// The launch time (UTC, the time of the station's synoptic clock) of a flight file's
// name, with or without folder and extension; none when the name holds no valid date
// followed by "-" and a valid time "hhmm".
std::optional<std::chrono::sys_seconds> LaunchTimeOfFlight(std::string_view fileName);

// "2008-12-31T06:30:00Z"; a fraction of a second is written as ".5", ".25" ... (ISO 8601,
// as the XML schema type dateTime takes it).
std::string UtcTimeText(std::chrono::sys_time<std::chrono::milliseconds> time);

} // namespace vkt
