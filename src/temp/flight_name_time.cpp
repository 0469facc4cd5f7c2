#include "temp/flight_name_time.h"

#include "temp/temp_groups.h"

namespace vkt {

namespace {

std::optional<std::chrono::year_month_day> DateOf(std::string_view date) {
    using namespace std::chrono;
    std::optional<int> y, m, d;
    const auto firstDot = date.find('.');
    if (firstDot == std::string_view::npos) {
        if (date.size() != 8)
            return std::nullopt;
        y = Figures(date.substr(0, 4));
        m = Figures(date.substr(4, 2));
        d = Figures(date.substr(6, 2));
    } else {
        const auto lastDot = date.rfind('.');
        if (lastDot == firstDot)
            return std::nullopt;
        d = Figures(date.substr(0, firstDot));
        m = Figures(date.substr(firstDot + 1, lastDot - firstDot - 1));
        y = Figures(date.substr(lastDot + 1));
    }
    if (!y || !m || !d || *d > 31 || *m > 12)
        return std::nullopt;
    const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*m)},
                             day{static_cast<unsigned>(*d)}};
    if (!ymd.ok())
        return std::nullopt;
    return ymd;
}

} // namespace

std::optional<FlightNameTime> FlightTimeFromName(std::string_view name) {
    const auto dash = name.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto date = DateOf(name.substr(0, dash));
    if (!date)
        return std::nullopt;
    FlightNameTime time{*date, std::nullopt};
    const auto hh = Figures(name.substr(dash + 1, 2));
    const auto mm = Figures(name.substr(std::min(name.size(), dash + 3), 2));
    if (name.size() >= dash + 5 && hh && mm && *hh < 24 && *mm < 60)
        time.timeOfDay = std::chrono::minutes(*hh * 60 + *mm);
    return time;
}

} // namespace vkt
