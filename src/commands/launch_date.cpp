#include "commands/launch_date.h"

#include "store/errors.h"
#include "store/misc_lib.h"

#include <algorithm>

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

} // namespace

// "yyyymmdd" by character positions, or "d.m.yyyy".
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

} // namespace vkt
