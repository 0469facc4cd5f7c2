// The launch date and time of a flight, read from its file name: the date by the rule
// of the neighbour-day items, the time from the four characters after the date's "-"
// ("20081231-0630", "31.12.2008-0630") when they are hours and minutes.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vkt {

// Launch date and time as the flight's name gives them.
struct LaunchTime {
    int year = 0, month = 0, day = 0;
    std::optional<int> hour, minute; // from the four characters after the date's "-"

    // Days since 1970-01-01, the order of launches by day.
    int DayNumber() const;
    // "2008-12-31"; "2008-12-31 06:30" with the time.
    std::string Text() const;
    auto operator<=>(const LaunchTime&) const = default;
};

// Launch of a bare or full file name; none when the name has no date part.
std::optional<LaunchTime> LaunchTimeOfName(std::string_view fileName);

// "YYYY-MM-DD" as DayNumber counts it; none for any other text or a date that does not
// exist.
std::optional<int> DayNumberOfIsoDate(std::string_view text);

} // namespace vkt
