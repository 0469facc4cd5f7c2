#include "commands/neighbour_pattern.h"

#include "flights/flight_files.h"
#include "store/launch_time.h"
#include "store/misc_lib.h"

#include <chrono>
#include <cstdio>

namespace vkt {

namespace {

namespace chr = std::chrono;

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
