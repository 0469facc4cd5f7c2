#include "support/archive_generator.h"

#include "store/records.h"
#include "support/reader_files.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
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

// The standard atmosphere with a flight's own warmth, humidity and wind.
std::vector<Level> Ascent(std::size_t flight) {
    const double warmer = static_cast<double>(flight % 11) - 5.0;
    std::vector<Level> levels;
    for (std::size_t i = 0; i < LevelsPerFlight; ++i) {
        const double p =
            1000.0 * std::pow(10.0 / 1000.0, static_cast<double>(i) / (LevelsPerFlight - 1));
        const double z = p > 226.32 ? 44330.8 * (1 - std::pow(p / 1013.25, 0.190263))
                                    : 11000 + 6341.6 * std::log(226.32 / p);
        const double t = z < 11000 ? 15 + warmer - 6.5e-3 * z
                                   : -56.5 + warmer * 0.3 + (z > 20000 ? 1e-3 * (z - 20000) : 0);
        const double jet = std::exp(-std::pow((z - 10500) / 3000, 2));
        levels.push_back(
            {p, z, t, std::max(10.0, 90 - z / 400), std::fmod(240 + z / 200, 360), 5 + 40 * jet});
    }
    return levels;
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
    const int day = static_cast<int>(flight / 2);
    const auto date = std::chrono::year_month_day{
        std::chrono::sys_days{std::chrono::year(2006) / std::chrono::January / 1} +
        std::chrono::days(day)};
    char base[32];
    std::snprintf(base, sizeof base, "%04d%02u%02u-%s", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  flight % 2 == 0 ? "0000" : "1200");
    return base;
}

std::string Numbered(const char* format, std::size_t number) {
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

constexpr const char* StationText = "StationHeightAboveSeaLevel:\t150\r\n"
                                    "StationSynopticIndex:\t27612\r\n"
                                    "StationLongitude:\t37.61667\r\n"
                                    "StationLattitude:\t55.75\r\n";

} // namespace

void GenerateArchive(const fs::path& folder, std::size_t flights) {
    SharedFiles shared(folder);
    for (std::size_t i = 0; i < flights; ++i) {
        const std::vector<Level> levels = Ascent(i);
        const std::string base = FlightBase(i);
        const std::size_t samples = SamplesPerFlight + i % 8 * 100;
        switch (i % 20) {
        case 18:
            Write(folder / Numbered("KN%zu.001", 100000 + i), KnLevels(levels));
            shared.Link(ReaderFormat::KnTelemetry, samples * 3,
                        folder / Numbered("KN%zu", 100000 + i));
            break;
        case 19:
            Write(folder / "RESULT" / Numbered("A%zu.EDT", 1000000 + i), EdtLevels(levels));
            shared.Link(ReaderFormat::Coordinates, samples,
                        folder / "DATA" / Numbered("A%zu.CR1", 1000000 + i));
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
            Write(file(avkAp ? ".KN4" : ".KN04"), "KN04 text\r\n");
            Write(file(".info"), StationText);
        }
        }
    }
}

} // namespace vkt::bench
