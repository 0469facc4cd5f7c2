#include "archive/flight_launch.h"

#include <cctype>
#include <chrono>
#include <string>

namespace vkt {

namespace {

namespace chr = std::chrono;

constexpr int CenturyPivot = 70; // two-digit years from 70 on are of the 1900s

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

int TwoDigits(std::string_view text) {
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// "yymmdd" at the start of text as a date; none when it is not one.
std::optional<LaunchTime> ShortDate(std::string_view text) {
    if (text.size() < 6)
        return std::nullopt;
    for (const char c : text.substr(0, 6))
        if (!IsDigit(c))
            return std::nullopt;
    const int yy = TwoDigits(text);
    const LaunchTime launch{yy < CenturyPivot ? 2000 + yy : 1900 + yy, TwoDigits(text.substr(2)),
                            TwoDigits(text.substr(4)), std::nullopt, std::nullopt};
    const chr::year_month_day date{chr::year(launch.year),
                                   chr::month(static_cast<unsigned>(launch.month)),
                                   chr::day(static_cast<unsigned>(launch.day))};
    if (!date.ok())
        return std::nullopt;
    return launch;
}

std::string_view BareName(std::string_view fileName) {
    const auto slash = fileName.find_last_of("/\\");
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

bool StartsWithKn(std::string_view name) {
    return name.size() >= 2 && std::toupper(static_cast<unsigned char>(name[0])) == 'K' &&
           std::toupper(static_cast<unsigned char>(name[1])) == 'N';
}

} // namespace

std::optional<LaunchTime> LaunchTimeOfFlight(std::string_view fileName, FlightKind kind) {
    if (auto launch = LaunchTimeOfName(fileName))
        return launch;
    const std::string_view name = BareName(fileName);
    if (kind == FlightKind::AvkMKn && StartsWithKn(name))
        return ShortDate(name.substr(2));
    if (kind == FlightKind::AvkLotEdt && !name.empty() &&
        std::isalpha(static_cast<unsigned char>(name[0])))
        return ShortDate(name.substr(1));
    return std::nullopt;
}

} // namespace vkt
