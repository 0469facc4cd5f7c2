#include "diagram/comparison_caption.h"

#include "store/launch_time.h"

#include <cstdio>
#include <optional>

namespace vkt {
namespace {

std::optional<std::chrono::year_month_day> LaunchDay(const std::string& fileName) {
    if (const std::optional<FlightNameLaunch> launch = LaunchOfFlightName(fileName))
        return launch->date.date;
    return std::nullopt;
}

std::string DayText(const std::chrono::year_month_day& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
    return text;
}

} // namespace

std::vector<std::string> ComparisonCaption(const std::string& primaryFileName,
                                           const std::string& secondaryFileName) {
    std::vector<std::string> lines{"Разности: вторичный − первичный",
                                   "Первичный: " + primaryFileName +
                                       "   Вторичный: " + secondaryFileName};
    const auto primary = LaunchDay(primaryFileName);
    const auto secondary = LaunchDay(secondaryFileName);
    if (primary && secondary && *primary != *secondary)
        lines.push_back("Внимание: выпуски разных дней (" + DayText(*primary) + " и " +
                        DayText(*secondary) + ")");
    return lines;
}

} // namespace vkt
