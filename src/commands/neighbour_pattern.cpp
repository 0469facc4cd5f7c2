#include "commands/neighbour_pattern.h"

#include "flights/flight_files.h"
#include "store/launch_time.h"
#include "store/misc_lib.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace vkt {

namespace {

namespace chr = std::chrono;
namespace fs = std::filesystem;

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

// The flight's launch date and the day before or after it (item idPrimaryPrev or
// idPrimaryNext); none when the name's date part does not convert or the day falls
// outside the years 1 to 9999.
struct NeighbourDay {
    LaunchDate flight;
    LaunchDate neighbour;
};

std::optional<NeighbourDay> NeighbourDayOf(std::string_view datePart, MenuItem item) {
    const auto launch = ParseLaunchDate(datePart);
    if (!launch)
        return std::nullopt;
    const chr::days step{item == MenuItem::idPrimaryPrev ? -1 : 1};
    LaunchDate neighbour = *launch;
    neighbour.date = chr::year_month_day{chr::sys_days{launch->date} + step};
    if (!neighbour.date.ok() || neighbour.date.year() < chr::year(1) ||
        neighbour.date.year() > chr::year(9999))
        return std::nullopt;
    return NeighbourDay{*launch, neighbour};
}

std::string DayPattern(std::string_view primaryFileName, MenuItem item) {
    const std::string base = FileNameNoExt(primaryFileName);
    const auto dash = primaryFileName.find('-');
    if (dash == std::string_view::npos)
        return FirstCharacters(base, 8) + "*";
    if (item == MenuItem::idPrimaryAround)
        return base.substr(0, std::min(dash, base.size())) + "*";
    const std::string_view datePart = primaryFileName.substr(0, dash);
    const auto day = NeighbourDayOf(datePart, item);
    if (!day)
        return FirstCharacters(datePart, 8) + "*";
    return FormatLaunchDate(day->neighbour);
}

bool IsDigits(const std::string& text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TwoDigits(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02u", value % 100);
    return text;
}

std::string FourDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", value);
    return text;
}

// The folder of the neighbour's month when folder is named by the flight's month, as
// "yyyymm" or as "yyyy" holding "mm"; none when it is not.
std::optional<fs::path> MonthFolder(const fs::path& folder, const chr::year_month_day& flight,
                                    const chr::year_month_day& neighbour) {
    const std::string year = FourDigits(static_cast<int>(flight.year()));
    const std::string month = TwoDigits(static_cast<unsigned>(flight.month()));
    const std::string newYear = FourDigits(static_cast<int>(neighbour.year()));
    const std::string newMonth = TwoDigits(static_cast<unsigned>(neighbour.month()));
    const std::string last = folder.filename().string();
    if (IsDigits(last, 6) && last == year + month)
        return folder.parent_path() / (newYear + newMonth);
    const fs::path yearFolder = folder.parent_path();
    if (IsDigits(last, 2) && last == month && yearFolder.filename().string() == year)
        return yearFolder.parent_path() / newYear / newMonth;
    return std::nullopt;
}

} // namespace

std::string NeighbourFolder(const std::string& dataFolder, std::string_view primaryFileName,
                            MenuItem item) {
    if (item != MenuItem::idPrimaryPrev && item != MenuItem::idPrimaryNext)
        return dataFolder;
    const auto dash = primaryFileName.find('-');
    if (dash == std::string_view::npos)
        return dataFolder;
    const auto day = NeighbourDayOf(primaryFileName.substr(0, dash), item);
    if (!day || chr::year_month{day->neighbour.date.year(), day->neighbour.date.month()} ==
                    chr::year_month{day->flight.date.year(), day->flight.date.month()})
        return dataFolder;
    fs::path folder(dataFolder);
    if (!folder.has_filename())
        folder = folder.parent_path(); // "/data/200812/" names the folder 200812
    const auto month = MonthFolder(folder, day->flight.date, day->neighbour.date);
    std::error_code ec;
    if (!month || !fs::is_directory(*month, ec))
        return dataFolder;
    return FolderWithSeparator(*month);
}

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
