#include "archive/launch_time.h"

#include "store/launch_time.h"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace vkt {

namespace chr = std::chrono;

namespace {

bool AllDigits(std::string_view text) {
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}

int TwoDigits(std::string_view text) {
    return (text[0] - '0') * 10 + (text[1] - '0');
}

int DayNumberOf(const chr::year_month_day& date) {
    return static_cast<int>(chr::sys_days{date}.time_since_epoch().count());
}

} // namespace

int LaunchTime::DayNumber() const {
    return DayNumberOf(chr::year_month_day{chr::year(year),
                                           chr::month(static_cast<unsigned>(month)),
                                           chr::day(static_cast<unsigned>(day))});
}

std::string LaunchTime::Text() const {
    char text[40];
    if (hour && minute)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, month, day, *hour,
                      *minute);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<LaunchTime> LaunchTimeOfName(std::string_view fileName) {
    const auto launch = LaunchOfFlightName(fileName);
    if (!launch)
        return std::nullopt;
    const chr::year_month_day& date = launch->date.date;
    LaunchTime result{
        static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), std::nullopt, std::nullopt};
    if (launch->timeOfDay) {
        const auto hours = chr::duration_cast<chr::hours>(*launch->timeOfDay);
        result.hour = static_cast<int>(hours.count());
        result.minute = static_cast<int>((*launch->timeOfDay - hours).count());
    }
    return result;
}

std::optional<int> DayNumberOfIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !AllDigits(text.substr(0, 4)) ||
        !AllDigits(text.substr(5, 2)) || !AllDigits(text.substr(8, 2)))
        return std::nullopt;
    const int year = TwoDigits(text) * 100 + TwoDigits(text.substr(2));
    const chr::year_month_day date{chr::year(year),
                                   chr::month(static_cast<unsigned>(TwoDigits(text.substr(5)))),
                                   chr::day(static_cast<unsigned>(TwoDigits(text.substr(8))))};
    if (!date.ok())
        return std::nullopt;
    return DayNumberOf(date);
}

} // namespace vkt
