// Decoding and checking a КН-04 message of parts A to D (about 150 groups) against a
// flight of 200 processed levels: at most 50 µs for both. The rows of its table on
// "Первичный", which the window builds each time it shows the session: at most 100 µs.
//   groups: the message's groups; mismatches: what the check found; rows: the table's.
#include "commands/flight_temp.h"
#include "commands/temp_check_table.h"
#include "temp/temp_check.h"
#include "temp/temp_decoder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using vkt::Sounding;

// A smooth ascent from 1005 to 8 hPa: 6.5 K/km up to the tropopause near 220 hPa,
// isothermal above; the wind turning and growing to 50 m/s at 200 hPa.
Sounding BenchFlight(int levels) {
    Sounding flight;
    for (int i = 0; i < levels; ++i) {
        const double p = 1005 * std::pow(8.0 / 1005, i / (levels - 1.0));
        const double z = 44330 * (1 - std::pow(p / 1013.25, 0.1903));
        const double t = std::max(15 - 0.0065 * z, -57.0);
        const double speed = 50 * std::exp(-std::pow(std::log(p / 200), 2));
        flight.levels.push_back({p, z, t, t - 8, 60.0, 180 + i * 0.5, speed});
    }
    return flight;
}

std::string Group(const char* format, int a, int b = 0) {
    char text[16];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string Temperature(double t) {
    const int tenths = static_cast<int>(std::lround(std::fabs(t) * 10)) / 2 * 2 + (t < 0 ? 1 : 0);
    return Group("%03d%02d", tenths % 1000, 58);
}

std::string Wind(double dir, double speed) {
    const int s = static_cast<int>(std::lround(speed));
    return Group("%03d%02d", static_cast<int>(std::lround(dir / 5)) * 5 + s / 100, s % 100);
}

// Parts A to D of the flight: the surface and standard surfaces, the tropopause and the
// maximum wind, 20 significant and 16 wind levels.
std::string BenchMessage(const Sounding& flight) {
    std::string text = "KN-04\n";
    const auto add = [&](const std::string& group) { text += group + ' '; };
    const auto& l = flight.levels;
    add("TTAA");
    add("31061");
    add("27612");
    add(Group("99%03d", static_cast<int>(l[0].p) % 1000));
    add(Temperature(l[0].t));
    add(Wind(*l[0].dir, *l[0].speed));
    const int partA[][2] = {{0, 1000}, {92, 925}, {85, 850}, {70, 700}, {50, 500}, {40, 400},
                            {30, 300}, {25, 250}, {20, 200}, {15, 150}, {10, 100}};
    for (const auto& [indicator, p] : partA) {
        add(Group("%02d%03d", indicator, p / 10));
        add(Temperature(-20));
        add(Wind(250, 20));
    }
    for (const char* g :
         {"88220", "57358", "26548", "77200", "27050", "41008", "31313", "58708", "80615"})
        add(g);
    text += "=\nTTBB 31068 27612 ";
    for (int i = 0; i < 20; ++i) {
        const auto& level = l[static_cast<std::size_t>(i * 7)];
        add(Group("%d%d", i % 9 + 1, i % 9 + 1) + Group("%03d", static_cast<int>(level.p) % 1000));
        add(Temperature(level.t));
    }
    add("21212");
    for (int i = 0; i < 16; ++i) {
        const auto& level = l[static_cast<std::size_t>(i * 7 + 3)];
        add(Group("%d%d", i % 9 + 1, i % 9 + 1) + Group("%03d", static_cast<int>(level.p) % 1000));
        add(Wind(*level.dir, *level.speed));
    }
    text += "31313 58708 80615=\nTTCC 31061 27612 ";
    for (const int p : {70, 50, 30, 20, 10}) {
        add(Group("%02d%03d", p, p * 10));
        add(Temperature(-55));
        add(Wind(90, 10));
    }
    text += "88999 77999=\nTTDD 3106/ 27612 11850 575// 22400 571// 21212 11850 28520=\n";
    return text;
}

void DecodeAndCheck(benchmark::State& state) {
    const Sounding flight = BenchFlight(200);
    vkt::SoundingAnalysis analysis;
    analysis.tropopauses.push_back({220, 11000, -57});
    analysis.maxWinds.push_back({200, 11800, 50, 270});
    const std::string text = BenchMessage(flight);
    std::size_t mismatches = 0;
    std::size_t groups = 0;
    for (auto _ : state) {
        const vkt::TempMessage message = vkt::DecodeTempMessage(text);
        const auto found =
            vkt::CheckTempMessage(message, {&flight, &analysis, "20081231-0630.TAE03", {}});
        mismatches = found.mismatches.size();
        groups = 0;
        for (const vkt::TempPart& part : message.parts)
            groups += static_cast<std::size_t>(part.groups);
        benchmark::DoNotOptimize(found.rows.data());
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["mismatches"] = static_cast<double>(mismatches);
}
BENCHMARK(DecodeAndCheck)->Unit(benchmark::kMicrosecond);

void TableRows(benchmark::State& state) {
    const std::optional<Sounding> flight = BenchFlight(200);
    vkt::SoundingAnalysis analysis;
    analysis.tropopauses.push_back({220, 11000, -57});
    analysis.maxWinds.push_back({200, 11800, 50, 270});
    std::vector<std::string> lines;
    const std::string text = BenchMessage(*flight);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    vkt::FlightTemp temp = vkt::DecodeFlightTemp(lines, 0);
    vkt::CheckFlightTemp(temp, flight, analysis, "20081231-0630.TAE03");
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto table = vkt::TempTableRows(temp, lines, flight);
        rows = table.size();
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(TableRows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
