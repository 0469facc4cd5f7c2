#include "support/archive_generator.h"

#include "store/records.h"
#include "support/reader_files.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace vkt::bench {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LevelsPerFlight = 250;
constexpr std::size_t SamplesPerFlight = 5400; // 90 minutes, one a second

struct Level {
    double p, z, t, rh, dir, speed;
};

constexpr double DaysPerYear = 365.25;

// The launch day of a flight: two a day from 2006-01-01.
std::chrono::year_month_day LaunchDay(std::size_t flight) {
    return std::chrono::year_month_day{
        std::chrono::sys_days{std::chrono::year(2006) / std::chrono::January / 1} +
        std::chrono::days(static_cast<int>(flight / 2))};
}

// 1 in mid-January, -1 in mid-July.
double Winter(std::size_t flight) {
    const double day = std::fmod(static_cast<double>(flight / 2), DaysPerYear);
    return std::cos(2 * std::numbers::pi * (day - 15) / DaysPerYear);
}

// Where the balloon burst: most flights reach 10 hPa, some end early.
double TopPressure(std::size_t flight) {
    if (flight % 23 == 5)
        return 150;
    return flight % 9 == 4 ? 70 : 10;
}

// The standard atmosphere with the season's warmth (the tropopause higher in summer, the
// jet stronger in winter), the flight's own warmth, humidity and wind.
std::vector<Level> Ascent(std::size_t flight) {
    const double winter = Winter(flight);
    // Weather passes in waves of about six days, with a little noise of its own.
    const double weather = 4 * std::sin(2 * std::numbers::pi * static_cast<double>(flight) / 13) +
                           0.5 * (static_cast<double>(flight % 3) - 1);
    const double warmer = weather - 12 * winter;
    const double tropopause = 11000 - 1200 * winter;
    const double top = TopPressure(flight);
    std::vector<Level> levels;
    for (std::size_t i = 0; i < LevelsPerFlight; ++i) {
        const double p =
            1000.0 * std::pow(10.0 / 1000.0, static_cast<double>(i) / (LevelsPerFlight - 1));
        if (p < top)
            break;
        const double z = p > 226.32 ? 44330.8 * (1 - std::pow(p / 1013.25, 0.190263))
                                    : 11000 + 6341.6 * std::log(226.32 / p);
        const double cold = 15 + warmer - 6.5e-3 * tropopause;
        const double t = z < tropopause ? 15 + warmer - 6.5e-3 * z
                                        : cold + (z > 20000 ? 1e-3 * (z - 20000) : 0);
        const double jet = std::exp(-std::pow((z - tropopause + 500) / 3000, 2));
        levels.push_back({p, z, t, std::max(10.0, 90 - z / 400), std::fmod(240 + z / 200, 360),
                          5 + (30 + 10 * winter) * jet});
    }
    return levels;
}

// The standard surfaces of part A of a КН-04 message (FM 35 TEMP) and the code of each
// surface's height: metres, or decametres, to three digits.
struct CodedSurface {
    double p;
    const char* code;
    double metresPerUnit;
};
constexpr CodedSurface PartASurfaces[] = {
    {1000, "00", 1}, {925, "92", 1}, {850, "85", 1}, {700, "70", 1},  {500, "50", 10},
    {400, "40", 10}, {300, "30", 10}, {250, "25", 10}, {200, "20", 10}, {150, "15", 10},
    {100, "10", 10},
};

// TTT: tenths of a degree, the tenth even above freezing, odd below (the nearer of the
// two tenths around the value); DD: the dew-point depression of the humidity.
std::string TemperatureGroup(double t, double rh) {
    const double exact = std::fabs(t) * 10;
    int tenths = static_cast<int>(std::lround(exact));
    if ((tenths % 2 == 1) != (t < 0))
        tenths += exact > tenths ? 1 : -1;
    const double e = std::log(std::min(rh, 100.0) / 100 * 6.112 * std::exp(17.67 * t / (t + 243.5)) /
                              6.112);
    const double depression = t - 243.5 * e / (17.67 - e);
    const int dd = depression <= 5 ? static_cast<int>(std::lround(depression * 10))
                                   : 50 + std::max(6, static_cast<int>(std::lround(depression)));
    char group[8];
    std::snprintf(group, sizeof group, "%03d%02d", std::abs(tenths) % 1000,
                  std::clamp(dd, 0, 99));
    return group;
}

std::string WindGroup(double dir, double speed) {
    const int direction = static_cast<int>(std::lround(dir / 5)) * 5 % 360;
    char group[8];
    std::snprintf(group, sizeof group, "%03d%02d", direction == 0 ? 360 : direction,
                  static_cast<int>(std::lround(speed)) % 100);
    return group;
}

// 88PPP and 77PPP: the first level above 500 hPa whose lapse rate up to the next is 2 K/km
// or less, and the lowest level of the strongest wind above 500 hPa when it exceeds 30 m/s
// (88999, 77999 without).
std::string TropopauseAndMaxWind(const std::vector<Level>& levels) {
    std::string groups;
    char text[32];
    const auto tropopause = std::adjacent_find(levels.begin(), levels.end(),
                                               [](const Level& a, const Level& b) {
                                                   return a.p <= 500 &&
                                                          (a.t - b.t) / (b.z - a.z) <= 2e-3;
                                               });
    if (tropopause != levels.end()) {
        std::snprintf(text, sizeof text, " 88%03d ", static_cast<int>(std::lround(tropopause->p)));
        groups += text + TemperatureGroup(std::round(tropopause->t * 10) / 10,
                                          std::min(99.0, std::round(tropopause->rh))) +
                  " " + WindGroup(tropopause->dir, tropopause->speed);
    } else {
        groups += " 88999";
    }
    const auto strongest = std::max_element(levels.begin(), levels.end(),
                                            [](const Level& a, const Level& b) {
                                                return (a.p < 500 ? std::round(a.speed) : 0) <
                                                       (b.p < 500 ? std::round(b.speed) : 0);
                                            });
    if (strongest != levels.end() && strongest->p < 500 && std::round(strongest->speed) > 30) {
        std::snprintf(text, sizeof text, " 77%03d ", static_cast<int>(std::lround(strongest->p)));
        groups += text + WindGroup(strongest->dir, std::round(strongest->speed));
    } else {
        groups += " 77999";
    }
    return groups;
}

// Part A of the flight's message from its levels at the standard surfaces; speeds in m/s.
std::string TempMessage(const std::vector<Level>& levels, unsigned day, int hour) {
    char text[64];
    std::snprintf(text, sizeof text, "TTAA %02u%02d1 27612", day, hour);
    std::string message = text;
    for (const CodedSurface& surface : PartASurfaces) {
        const auto above = std::find_if(levels.begin(), levels.end(),
                                        [&](const Level& l) { return l.p <= surface.p; });
        if (above == levels.end() || (above == levels.begin() && above->p != surface.p))
            break;
        const Level& below = above == levels.begin() ? *above : *(above - 1);
        const double share =
            above->p == surface.p ? 1 : std::log(surface.p / below.p) / std::log(above->p / below.p);
        // From the values as the level file holds them.
        const auto at = [share](double a, double b, double perUnit = 10) {
            return std::round(a * perUnit) / perUnit +
                   share * (std::round(b * perUnit) / perUnit - std::round(a * perUnit) / perUnit);
        };
        const double z = at(below.z, above->z, 1);
        std::snprintf(text, sizeof text, " %s%03d ", surface.code,
                      static_cast<int>(std::lround(z / surface.metresPerUnit)) % 1000);
        const double rh = at(std::min(99.0, below.rh), std::min(99.0, above->rh), 1);
        message += text + TemperatureGroup(at(below.t, above->t), rh) + " " +
                   WindGroup(at(below.dir, above->dir), at(below.speed, above->speed));
    }
    return "KN-04\r\n" + message + TropopauseAndMaxWind(levels) + "=\r\n";
}

template <class... Args> void Line(std::string& text, const char* format, Args... args) {
    char line[160];
    const int n = std::snprintf(line, sizeof line, format, args...);
    text.append(line, static_cast<std::size_t>(n));
    text += "\r\n";
}

std::string MarlLevels(const std::vector<Level>& levels) {
    std::string text;
    Line(text, "VEKTOR-M  VYPUSK");
    Line(text, "  H      P      T    U   D    V   TD");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        Line(text, "%6zu%7.3f%7.1f%7.1f  %2.0f %3.0f %3.0f  %5.1f", i + 1, l.z / 1000, l.p, l.t,
             std::min(99.0, l.rh), l.dir, l.speed, l.t - 5);
    }
    return text;
}

std::string AvkApLevels(const std::vector<Level>& levels) {
    std::string text;
    Line(text, "AVK-AP  VYPUSK");
    Line(text, "H      P     T  U   D    V   TD");
    for (const Level& l : levels)
        Line(text, "   %6.3f%7.1f%6.1f%3.0f%4.0f%5.0f  %5.1f", l.z / 1000, l.p, l.t, l.rh, l.dir,
             l.speed, l.t - 5);
    return text;
}

std::string KnLevels(const std::vector<Level>& levels) {
    std::string text;
    Line(text, "AVK-M  34560");
    for (const Level& l : levels)
        Line(text, "%5.0f%7.1f%6.1f%7.1f%4.0f%8d%3.0f%4.1f%6d", l.z, l.p, l.t, l.t - 5, l.rh, 0,
             l.dir, l.speed, 0);
    return text;
}

std::string EdtLevels(const std::vector<Level>& levels) {
    std::string bytes(32, ' ');
    for (const Level& l : levels) {
        LevelRecord record;
        record.Pressure = static_cast<float>(l.p);
        record.Temperature = static_cast<float>(l.t);
        record.Humidity = static_cast<float>(l.rh);
        record.Height = static_cast<float>(l.z);
        record.WindDir = static_cast<float>(l.dir);
        record.WindSpeed = static_cast<float>(l.speed);
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    return bytes;
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One file of shared content per format, linked under each flight's name.
class SharedFiles {
public:
    explicit SharedFiles(const fs::path& folder) : folder_(folder / ".shared") {}
    ~SharedFiles() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Link(ReaderFormat format, std::size_t records, const fs::path& as) {
        char name[32];
        std::snprintf(name, sizeof name, "%d-%zu", static_cast<int>(format), records);
        const fs::path source = folder_ / name;
        if (!fs::exists(source))
            Write(source, ReaderFileBytes(format, records));
        fs::create_directories(as.parent_path());
        fs::create_hard_link(source, as);
    }

private:
    fs::path folder_;
};

std::string FlightBase(std::size_t flight) {
    const auto date = LaunchDay(flight);
    char base[32];
    std::snprintf(base, sizeof base, "%04d%02u%02u-%s", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  flight % 2 == 0 ? "0000" : "1200");
    return base;
}

// The prefix and the launch day as the АВК-М and АВК-ЛОТ names carry it: yymmdd.
std::string DatedName(const char* prefix, std::size_t flight) {
    const auto date = LaunchDay(flight);
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d%02u%02u", prefix, static_cast<int>(date.year()) % 100,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return name;
}

constexpr const char* StationText = "StationHeightAboveSeaLevel:\t150\r\n"
                                    "StationSynopticIndex:\t27612\r\n"
                                    "StationLongitude:\t37.61667\r\n"
                                    "StationLattitude:\t55.75\r\n";

} // namespace

void GenerateArchive(const fs::path& folder, std::size_t flights, std::size_t first) {
    SharedFiles shared(folder);
    for (std::size_t i = first; i < first + flights; ++i) {
        const std::vector<Level> levels = Ascent(i);
        const std::string base = FlightBase(i);
        const std::size_t samples = SamplesPerFlight + i % 8 * 100;
        switch (i % 20) {
        case 18: // "KNyymmdd.001", the telemetry without the extension
            Write(folder / (DatedName("KN", i) + ".001"), KnLevels(levels));
            shared.Link(ReaderFormat::KnTelemetry, samples * 3, folder / DatedName("KN", i));
            break;
        case 19: // "Ayymmddn.EDT", n the release of the day
            Write(folder / "RESULT" / (DatedName("A", i) + std::to_string(i % 2) + ".EDT"),
                  EdtLevels(levels));
            shared.Link(ReaderFormat::Coordinates, samples,
                        folder / "DATA" / (DatedName("A", i) + std::to_string(i % 2) + ".CR1"));
            break;
        default: {
            const bool avkAp = i % 10 >= 7;
            const auto file = [&base, &folder](const char* extension) {
                return folder / (base + extension);
            };
            Write(file(avkAp ? ".TAE3" : ".TAE03"),
                  avkAp ? AvkApLevels(levels) : MarlLevels(levels));
            if (!avkAp)
                shared.Link(ReaderFormat::Prof, samples, file(".prof.1"));
            shared.Link(ReaderFormat::Tu, samples, file(".tu"));
            shared.Link(ReaderFormat::Crd, samples, file(".CRD"));
            Write(file(avkAp ? ".KN4" : ".KN04"),
                  TempMessage(levels, static_cast<unsigned>(LaunchDay(i).day()),
                              i % 2 == 0 ? 0 : 12));
            Write(file(".info"), StationText);
        }
        }
    }
}

} // namespace vkt::bench
