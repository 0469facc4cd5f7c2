#include "cli/temp_json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace vkt {

namespace {

using Json = nlohmann::ordered_json;

Json Value(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// The flight's values come from single-precision levels and interpolation: a thousandth
// is more than any code resolves.
Json Rounded(const std::optional<double>& value) {
    return value ? Json(std::round(*value * 1000) / 1000) : Json(nullptr);
}

Json Text(std::string_view text) {
    return Json(std::string(text));
}

Json PartJson(const TempPart& part) {
    Json launch = nullptr;
    if (part.launchHour && part.launchMinute) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:%02d", *part.launchHour, *part.launchMinute);
        launch = text;
    }
    return Json{{"part", Text(std::string(1, part.part))},
                {"identifier", part.identifier},
                {"day", part.day ? Json(*part.day) : Json(nullptr)},
                {"hour", part.hour ? Json(*part.hour) : Json(nullptr)},
                {"windUnit", part.knots ? "knots" : "m/s"},
                {"indicator", part.indicator},
                {"station", part.station},
                {"nil", part.nil},
                {"ended", part.ended},
                {"groups", part.groups},
                {"sonde", part.sonde ? Json(*part.sonde) : Json(nullptr)},
                {"launch", launch},
                {"clouds", part.cloudGroups},
                {"regional", part.regionalGroups}};
}

Json LevelJson(const TempLevel& level) {
    return Json{{"p", level.p},          {"z", Value(level.z)},     {"t", Value(level.t)},
                {"dd", Value(level.dd)}, {"dir", Value(level.dir)}, {"speed", Value(level.speed)}};
}

Json MaxWindJson(const TempMaxWind& wind) {
    return Json{{"p", wind.p},
                {"top", wind.top},
                {"dir", Value(wind.dir)},
                {"speed", Value(wind.speed)},
                {"shearBelow", Value(wind.shearBelow)},
                {"shearAbove", Value(wind.shearAbove)}};
}

Json ValuesJson(const TempLevelValues& v, Json (*value)(const std::optional<double>&)) {
    return Json{{"z", value(v.z)},
                {"t", value(v.t)},
                {"dd", value(v.dd)},
                {"dir", value(v.dir)},
                {"speed", value(v.speed)}};
}

std::string_view VerdictKey(TempVerdict verdict) {
    switch (verdict) {
    case TempVerdict::Agrees:
        return "agrees";
    case TempVerdict::Disagrees:
        return "disagrees";
    case TempVerdict::Unchecked:
        break;
    }
    return "unchecked";
}

Json CheckJson(const TempCheckRow& row) {
    return Json{{"part", Text(std::string(1, row.place.part))},
                {"position", row.place.position},
                {"kind", row.kind},
                {"p", row.p},
                {"coded", ValuesJson(row.coded, Value)},
                {"flight", ValuesJson(row.flight, Rounded)},
                {"difference", ValuesJson(row.difference, Rounded)},
                {"verdict", VerdictKey(row.verdict)},
                {"reason", row.reason}};
}

template <class Item, class ToJson> Json ArrayOf(const std::vector<Item>& items, ToJson toJson) {
    Json array = Json::array();
    for (const Item& item : items)
        array.push_back(toJson(item));
    return array;
}

Json FlightTempJson(const FlightTemp& temp) {
    const TempMessage& m = temp.message;
    return Json{
        {"parts", ArrayOf(m.parts, PartJson)},
        {"standard", ArrayOf(m.standard, LevelJson)},
        {"significant", ArrayOf(m.significant,
                                [](const TempLevel& l) {
                                    return Json{{"p", l.p}, {"t", Value(l.t)}, {"dd", Value(l.dd)}};
                                })},
        {"wind",
         ArrayOf(m.wind,
                 [](const TempLevel& l) {
                     return Json{{"p", l.p}, {"dir", Value(l.dir)}, {"speed", Value(l.speed)}};
                 })},
        {"tropopauses", ArrayOf(m.tropopauses, LevelJson)},
        {"maxWinds", ArrayOf(m.maxWinds, MaxWindJson)},
        {"problems", ArrayOf(m.problems,
                             [](const TempProblem& p) {
                                 return Json{{"part", Text(std::string(1, p.place.part))},
                                             {"position", p.place.position},
                                             {"text", p.text},
                                             {"reason", p.reason}};
                             })},
        {"mismatches", ArrayOf(temp.mismatches,
                               [](const TempMismatch& m) {
                                   return Json{{"part", Text(std::string(1, m.place.part))},
                                               {"position", m.place.position},
                                               {"p", Value(m.p)},
                                               {"quantity", m.quantity},
                                               {"coded", Value(m.coded)},
                                               {"flight", Rounded(m.flight)},
                                               {"difference", Rounded(m.difference)}};
                               })},
        {"checks", ArrayOf(temp.rows, CheckJson)}};
}

std::string Member(std::string_view key, const std::optional<FlightTemp>& temp) {
    const Json value = temp ? FlightTempJson(*temp) : Json(nullptr);
    return ",\"" + std::string(key) +
           "\":" + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string TempJsonMembers(const Session& session) {
    return Member("temp", session.PrimaryTemp()) + Member("tempSecondary", session.SecondaryTemp());
}

} // namespace vkt
