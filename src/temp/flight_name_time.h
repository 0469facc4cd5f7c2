// The launch date and time that a flight's file name begins with: "yyyymmdd-hhmm..." or
// "d.m.yyyy-hhmm..."; the time is the four figures after the "-" when they are figures.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace vkt {

struct FlightNameTime {
    std::chrono::year_month_day date;
    std::optional<std::chrono::minutes> timeOfDay;
};

std::optional<FlightNameTime> FlightTimeFromName(std::string_view name);

} // namespace vkt
