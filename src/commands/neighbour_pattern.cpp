#include "commands/neighbour_pattern.h"

#include "commands/flight_files.h"
#include "store/errors.h"
#include "store/misc_lib.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace vkt {

namespace {

namespace chr = std::chrono;

struct LaunchDate {
    chr::year_month_day date;
    bool dotted = false;
};

std::optional<int> WholeNumber(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    try {
        return StrToInt(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// "yyyymmdd" by character positions, or "d.m.yyyy"; none when a part is not an integer
// or the date does not exist.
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

std::string FormatLaunchDate(const LaunchDate& launch) {
    const int y = static_cast<int>(launch.date.year());
    const unsigned m = static_cast<unsigned>(launch.date.month());
    const unsigned d = static_cast<unsigned>(launch.date.day());
    char text[32];
    if (launch.dotted)
        std::snprintf(text, sizeof text, "%u.%u.%04d-*", d, m, y);
    else
        std::snprintf(text, sizeof text, "%04d%02u%02u-????", y, m, d);
    return text;
}

std::string DayPattern(std::string_view primaryFileName, MenuItem item) {
    const std::string base = FileNameNoExt(primaryFileName);
    const auto dash = primaryFileName.find('-');
    if (dash == std::string_view::npos)
        return FirstCharacters(base, 8) + "*";
    if (item == MenuItem::idPrimaryAround)
        return base.substr(0, std::min(dash, base.size())) + "*";
    const std::string_view datePart = primaryFileName.substr(0, dash);
    auto launch = ParseLaunchDate(datePart);
    if (!launch)
        return FirstCharacters(datePart, 8) + "*";
    const chr::days step{item == MenuItem::idPrimaryPrev ? -1 : 1};
    launch->date = chr::year_month_day{chr::sys_days{launch->date} + step};
    if (!launch->date.ok() || launch->date.year() < chr::year(1) ||
        launch->date.year() > chr::year(9999))
        return FirstCharacters(datePart, 8) + "*";
    return FormatLaunchDate(*launch);
}

} // namespace

std::string NeighbourPattern(std::string_view primaryFileName, MenuItem item, FileKind kind) {
    if (item != MenuItem::idPrimaryPrev && item != MenuItem::idPrimaryAround &&
        item != MenuItem::idPrimaryNext)
        return {};
    const std::string day = DayPattern(primaryFileName, item);
    switch (kind) {
    case FileKind::Raw:
        return day + ".RAW*";
    case FileKind::TuCrd:
        return day + ".TU*;" + day + "*.CRD";
    case FileKind::AvkAp:
    case FileKind::MarlVektor:
        break;
    }
    return day + ".TAE*";
}

} // namespace vkt
