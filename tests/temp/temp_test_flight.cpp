#include "temp_test_flight.h"

#include "analysis/thermodynamics.h"
#include "temp/flight_values.h"
#include "temp/temp_groups.h"

#include <cmath>
#include <cstdio>

namespace vkt::test {

namespace {

struct Row {
    double p, z, t;
    std::optional<double> rh, dir, speed;
};

const Row Rows[] = {
    {1005, 150, 10.4, 80, 180, 3},    {1000, 192, 10.0, 78, 185, 4},
    {960, 520, 7.3, 75, 195, 6},      {900, 1050, 3.2, 71, 205, 9},
    {850, 1497, 0.6, 60, 220, 10},    {780, 2230, -3.5, 55, 230, 12},
    {700, 3046, -8.1, 50, 240, 15},   {500, 5620, -22.9, 40, 250, 22},
    {400, 7250, -33.5, 35, 255, 28},  {300, 9220, -47.7, 30, 260, 35},
    {250, 10440, -54.1, 25, 265, 42}, {220, 11230, -57.3, 20, 265, 48},
    {200, 11830, -56.9, 20, 270, 52}, {150, 13640, -56.1, 15, 275, 40},
    {100, 16250, -58.5, 10, 280, 25}, {85, 17210, -59.0, {}, 283, 20},
    {70, 18550, -60.3, {}, 285, 15},  {50, 20710, -58.9, {}, 290, 10},
    {40, 22130, -57.4, {}, 300, 6},   {30, 23870, -55.1, {}, 90, 5},
    {20, 26480, -52.3, {}, 100, 8},   {10, 31080, -46.5, {}, 110, 12},
};

std::string Figures3(long value) {
    char text[8];
    std::snprintf(text, sizeof text, "%03ld", ((value % 1000) + 1000) % 1000);
    return text;
}

std::string Figures2(long value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02ld", value % 100);
    return text;
}

bool IsStandard(double p) {
    for (char part : {'A', 'C'})
        for (const StandardSurface& s : StandardSurfaces(part))
            if (s.p == p)
                return true;
    return false;
}

std::string HeightFigures(double p, double z) {
    if (p == 1000 && z < 0)
        return Figures3(500 + std::lround(-z));
    return Figures3(p >= 700 ? std::lround(z) : std::lround(z / 10));
}

std::string LevelNumber(int index) {
    const int digit = index == 0 ? 0 : (index - 1) % 9 + 1;
    return std::string(2, static_cast<char>('0' + digit));
}

std::string PressureFigures(double p, bool tenths) {
    return Figures3(tenths ? std::lround(p * 10) : std::lround(p));
}

} // namespace

Sounding TestFlight() {
    Sounding flight;
    for (const Row& r : Rows)
        if (r.p != 925)
            flight.levels.push_back({r.p, r.z, r.t,
                                     r.rh ? DewPointFromHumidity(r.t, *r.rh) : std::nullopt, r.rh,
                                     r.dir, r.speed});
    return flight;
}

SoundingAnalysis TestAnalysis() {
    SoundingAnalysis analysis;
    analysis.tropopauses.push_back({220, 11230, -57.3});
    analysis.maxWinds.push_back({200, 11830, 52, 270});
    return analysis;
}

std::string TemperatureGroup(double t, std::optional<double> dd) {
    // The nearest tenths whose parity gives the sign: odd below zero, even above.
    const long parity = t < 0 ? 1 : 0;
    const long tenths = std::lround((std::fabs(t) * 10 - parity) / 2) * 2 + parity;
    std::string dds = "//";
    if (dd) {
        if (*dd < 5.05)
            dds = Figures2(std::lround(*dd * 10));
        else if (*dd < 5.5)
            dds = "50";
        else
            dds = Figures2(std::min(99L, std::lround(*dd) + 50));
    }
    return Figures3(tenths) + dds;
}

std::string WindGroup(std::optional<double> dir, std::optional<double> speed, bool knots) {
    if (!dir || !speed)
        return "/////";
    const long s = std::lround(knots ? *speed / MetresPerSecondPerKnot : *speed);
    long d = std::lround(*dir / 5) * 5;
    if (d == 0 && s > 0)
        d = 360;
    return Figures3(d + s / 100) + Figures2(s % 100);
}

MessagePart& TestMessage::Part(char part) {
    for (MessagePart& p : parts)
        if (p.part == part)
            return p;
    return parts.emplace_back(MessagePart{part, {}});
}

int TestMessage::Find(char part, const std::string& start) {
    const auto& groups = Part(part).groups;
    for (std::size_t i = 3; i < groups.size(); ++i)
        if (groups[i].rfind(start, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

std::string TestMessage::Text() const {
    std::string text = header + "\r\n";
    for (const MessagePart& part : parts) {
        for (std::size_t i = 0; i < part.groups.size(); ++i) {
            text += part.groups[i];
            text += (i + 1 == part.groups.size()) ? "=\r\n" : (i % 6 == 5 ? "\r\n" : " ");
        }
    }
    return text;
}

TestMessage BuildTestMessage(const Sounding& flight, bool knots) {
    TestMessage message;
    const std::string day = Figures2(31 + (knots ? 50 : 0));
    const auto temperature = [](const FlightValues& v) {
        return TemperatureGroup(
            v.t,
            v.rh ? std::optional<double>(v.t - *DewPointFromHumidity(v.t, *v.rh)) : std::nullopt);
    };
    const auto wind = [&](const FlightValues& v) { return WindGroup(v.dir, v.speed, knots); };
    const SoundingLevel& ground = flight.levels.front();
    const FlightValues surface = *FlightValuesAt(flight, ground.p);

    for (char partId : {'A', 'C'}) {
        auto& groups = message.Part(partId).groups;
        groups = {partId == 'A' ? "TTAA" : "TTCC", day + "061", "27612"};
        if (partId == 'A')
            groups.insert(groups.end(), {"99" + PressureFigures(ground.p, false),
                                         temperature(surface), wind(surface)});
        for (const StandardSurface& s : StandardSurfaces(partId)) {
            const auto v = FlightValuesAt(flight, s.p);
            if (!v)
                continue;
            groups.insert(groups.end(), {std::string(s.indicator) + HeightFigures(s.p, v->z),
                                         temperature(*v), wind(*v)});
        }
        if (partId == 'A') {
            const FlightValues tropopause = *FlightValuesAt(flight, 220);
            const FlightValues maxWind = *FlightValuesAt(flight, 200);
            groups.insert(groups.end(),
                          {"88220", temperature(tropopause), wind(tropopause), "77200",
                           wind(maxWind), "41008", "31313", "58708", "80615"});
        } else {
            groups.insert(groups.end(), {"88999", "77999"});
        }
    }
    for (char partId : {'B', 'D'}) {
        auto& groups = message.Part(partId).groups;
        groups = {partId == 'B' ? "TTBB" : "TTDD", day + (partId == 'B' ? "068" : "06/"), "27612"};
        std::vector<std::string> winds{"21212"};
        int n = partId == 'B' ? 0 : 1; // 00 is the surface
        for (const SoundingLevel& level : flight.levels) {
            const bool inPart = partId == 'B' ? level.p >= 100 : level.p < 100;
            if (!inPart || (IsStandard(level.p) && &level != &ground))
                continue;
            const FlightValues v = *FlightValuesAt(flight, level.p);
            const std::string head = LevelNumber(n++) + PressureFigures(level.p, partId == 'D');
            groups.insert(groups.end(), {head, temperature(v)});
            if (v.dir)
                winds.insert(winds.end(), {head, wind(v)});
        }
        groups.insert(groups.end(), winds.begin(), winds.end());
        if (partId == 'B')
            groups.insert(groups.end(), {"31313", "58708", "80615", "41414", "32567", "51515",
                                         "10164", "00094", "10194", "24011", "27517"});
    }
    // Parts in the order they are sent: A, B, C, D.
    std::swap(message.parts[1], message.parts[2]);
    return message;
}

std::string Describe(const std::vector<TempMismatch>& mismatches) {
    std::string text;
    for (const TempMismatch& m : mismatches)
        text += std::string(1, m.place.part) + ":" + std::to_string(m.place.position) + " " +
                m.quantity + " at " + std::to_string(m.p.value_or(0)) + " coded " +
                std::to_string(m.coded.value_or(-999)) + " flight " +
                std::to_string(m.flight.value_or(-999)) + "\n";
    return text;
}

} // namespace vkt::test
