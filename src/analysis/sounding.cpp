#include "analysis/sounding.h"

#include "analysis/thermodynamics.h"

#include <algorithm>
#include <cmath>

namespace vkt {

namespace {

// What the analysis accepts as atmospheric values; anything else is a damaged line.
bool PlausiblePressure(double p) {
    return p > 0.1 && p <= 1200.0;
}
bool PlausibleTemperature(double t) {
    return t > -99.0 && t < 70.0;
}
// The lowest land lies about 430 m below sea level; NoValue (-999) is no height.
bool PlausibleHeight(double z) {
    return z > -500.0 && z < 100000.0;
}

struct Wind {
    double dir;
    double speed;
};

std::optional<Wind> WindOf(const LevelRecord& r) {
    const double dir = r.WindDir;
    const double speed = r.WindSpeed;
    if (!IsWindLevel(r) || !std::isfinite(dir) || !std::isfinite(speed))
        return std::nullopt;
    if (dir < 0.0 || dir > 360.0 || speed < 0.0 || speed > 200.0)
        return std::nullopt;
    return Wind{dir, speed};
}

SoundingLevel LevelOf(const LevelRecord& r) {
    SoundingLevel level;
    level.p = r.Pressure;
    level.z = r.Height;
    level.t = r.Temperature;
    // The humidity is kept where it gives a dew point, clipped as the dew point is.
    if (const std::optional<double> td = DewPointFromHumidity(level.t, r.Humidity)) {
        level.rh = std::min(static_cast<double>(r.Humidity), 100.0);
        // A vapour pressure of half the air's pressure or more is not air: no dew point.
        if (SaturationVapourPressure(*td) < 0.5 * level.p)
            level.td = td;
    }
    if (const std::optional<Wind> wind = WindOf(r)) {
        level.dir = wind->dir;
        level.speed = wind->speed;
    }
    return level;
}

bool Usable(const LevelRecord& r) {
    return std::isfinite(r.Pressure) && std::isfinite(r.Temperature) && std::isfinite(r.Height) &&
           PlausiblePressure(r.Pressure) && PlausibleTemperature(r.Temperature) &&
           PlausibleHeight(r.Height);
}

void Note(std::vector<std::string>& notes, int count, const std::string& what) {
    if (count > 0)
        notes.push_back(std::to_string(count) + " " + what);
}

} // namespace

Sounding BuildSounding(std::span<const LevelRecord> records) {
    Sounding sounding;
    sounding.levels.reserve(records.size());
    int unusable = 0;
    int equalPressure = 0;
    int heightNotRising = 0;
    std::size_t descentAt = records.size();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LevelRecord& r = records[i];
        if (!Usable(r)) {
            ++unusable;
            continue;
        }
        if (!sounding.levels.empty()) {
            const SoundingLevel& last = sounding.levels.back();
            if (r.Pressure > last.p) {
                descentAt = i;
                break;
            }
            if (r.Pressure == last.p) {
                ++equalPressure;
                continue;
            }
            if (!(r.Height > last.z)) {
                ++heightNotRising;
                continue;
            }
        }
        sounding.levels.push_back(LevelOf(r));
    }
    Note(sounding.notes, unusable,
         "level(s) without a plausible pressure, temperature or height left out");
    Note(sounding.notes, equalPressure, "level(s) repeating the pressure above them left out");
    Note(sounding.notes, heightNotRising, "level(s) whose height does not rise left out");
    if (descentAt < records.size())
        sounding.notes.push_back("the pressure rises again at record " +
                                 std::to_string(descentAt + 1) + " of " +
                                 std::to_string(records.size()) + ": the ascent ends there");
    return sounding;
}

} // namespace vkt
