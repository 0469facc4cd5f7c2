#include "store/launch_time.h"

#include "store/errors.h"
#include "store/misc_lib.h"

#include <cstdio>

namespace vkt {

namespace chr = std::chrono;

namespace {

std::optional<int> WholeNumber(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    try {
        return StrToInt(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "hhmm" at the start of text as the time of day.
std::optional<chr::minutes> TimeOfDay(std::string_view text) {
    if (text.size() < 4 || !AllDigits(text.substr(0, 4)))
        return std::nullopt;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[2] - '0') * 10 + (text[3] - '0');
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return chr::hours(hours) + chr::minutes(minutes);
}

} // namespace

std::optional<LaunchDate> ParseLaunchDate(std::string_view datePart) {
    std::optional<int> day, month, year;
    const auto first = datePart.find('.');
    const bool dotted = first != std::string_view::npos;
    if (dotted) {
        const auto last = datePart.rfind('.');
        day = WholeNumber(datePart.substr(0, first));
        month = WholeNumber(datePart.substr(first + 1, last > first ? last - first - 1 : 0));
        year = WholeNumber(datePart.substr(last + 1));
    } else {
        year = WholeNumber(datePart.substr(0, 4));
        month = WholeNumber(datePart.substr(std::min<std::size_t>(4, datePart.size()), 2));
        day = WholeNumber(datePart.substr(std::min<std::size_t>(6, datePart.size()), 2));
    }
    if (!day || !month || !year || *year < 1 || *year > 9999 || *month < 1 || *month > 12 ||
        *day < 1 || *day > 31)
        return std::nullopt;
    const chr::year_month_day date{chr::year(*year), chr::month(static_cast<unsigned>(*month)),
                                   chr::day(static_cast<unsigned>(*day))};
    if (!date.ok())
        return std::nullopt;
    return LaunchDate{date, dotted};
}

std::optional<FlightNameLaunch> LaunchOfFlightName(std::string_view fileName) {
    const auto slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    const auto dash = fileName.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto launch = ParseLaunchDate(fileName.substr(0, dash));
    if (!launch)
        return std::nullopt;
    return FlightNameLaunch{*launch, TimeOfDay(fileName.substr(dash + 1))};
}

std::optional<chr::sys_seconds> LaunchTimeOfFlight(std::string_view fileName) {
    const auto launch = LaunchOfFlightName(fileName);
    if (!launch || !launch->timeOfDay)
        return std::nullopt;
    return chr::sys_days{launch->date.date} + *launch->timeOfDay;
}

std::string UtcTimeText(chr::sys_time<chr::milliseconds> time) {
    const auto day = chr::floor<chr::days>(time);
    const chr::year_month_day date{day};
    const chr::hh_mm_ss clock{time - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::string result = text;
    if (const auto ms = clock.subseconds().count(); ms != 0) {
        std::snprintf(text, sizeof text, ".%03d", static_cast<int>(ms));
        std::string fraction = text;
        while (fraction.back() == '0')
            fraction.pop_back();
        result += fraction;
    }
    return result + "Z";
}

} // namespace vkt
