#include "cli/session_json.h"

#include "charts/series_catalogue.h"

#include <cmath>
#include <cstdio>

namespace vkt {

using Json = nlohmann::ordered_json;

namespace {

// Whole numbers are written without a fraction ("3", not "3.0"): still the shortest
// text that reads back to the same double.
Json Number(double value) {
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) <= exactIntegers &&
        !(value == 0 && std::signbit(value)))
        return static_cast<std::int64_t>(value);
    return value;
}

Json Point(const ChartSeries& series, int i) {
    const double x = series.XValue(i);
    if (series.IsNull(i))
        return Json::array({Number(x), nullptr});
    Json point = Json::array({Number(x), Number(series.YValue(i))});
    if (series.Kind() == SeriesKind::Line3D) {
        point.push_back(Number(series.ZValue(i)));
    } else if (series.Kind() == SeriesKind::ErrorBars) {
        point.push_back(Number(series.ErrorValue(i)));
    } else {
        const std::string_view label = series.Label(i);
        const auto colour = series.PointColour(i);
        if (!label.empty() || colour)
            point.push_back(std::string(label));
        if (colour)
            point.push_back(ColourText(*colour));
    }
    return point;
}

Json SeriesPoints(const ChartSeries& series) {
    Json points = Json::array();
    for (int i = 0; i < series.Count(); ++i)
        points.push_back(Point(series, i));
    return points;
}

Json Texts(const std::vector<std::string>& texts) {
    Json list = Json::array();
    for (const std::string& text : texts)
        list.push_back(text);
    return list;
}

} // namespace

std::string ColourText(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

Json SessionJson(const Session& session, const ScriptedPort& port) {
    Json json;
    json["caption"] = session.Caption();
    json["kind"] = session.FileKind();
    json["smoothVAscDelay"] = session.SmoothVAscDelay();
    json["messages"] = Texts(port.Messages());
    json["errors"] = Texts(port.Errors());
    Json dialogs = Json::array();
    for (const RecordedDialog& dialog : port.Dialogs())
        dialogs.push_back(
            {{"title", dialog.title}, {"pattern", dialog.pattern}, {"folder", dialog.folder}});
    json["dialogs"] = std::move(dialogs);
    Json menu = Json::object();
    for (MenuItem item : AllMenuItems)
        menu[std::string(MenuItemName(item))] = session.Enabled(item);
    menu["mniTDRequest"] = session.TdRequest();
    json["menu"] = std::move(menu);
    Json tabs = Json::array();
    for (TabPage page : session.ShownTabs())
        tabs.push_back(std::string(TabPageName(page)));
    json["tabs"] = std::move(tabs);
    json["activeTab"] = session.ActivePage() ? Json(std::string(TabPageName(*session.ActivePage())))
                                             : Json(nullptr);
    json["lbPrim"] = Texts(session.PrimaryLines());
    json["lbSec"] = Texts(session.SecondaryLines());
    Json series = Json::object();
    for (const ChartSeries* one : session.Series().AllSeries())
        series[one->Name()] = SeriesPoints(*one);
    json["series"] = std::move(series);
    return json;
}

} // namespace vkt
