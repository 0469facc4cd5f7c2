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

// Direction 0 with speed 0 is calm (a wind from due north is written 360); any other
// level with a zero field holds no measured wind.
bool IsCalm(const LevelRecord& r) {
    return r.WindDir == 0 && r.WindSpeed == 0;
}

std::optional<Wind> WindOf(const LevelRecord& r) {
    const double dir = r.WindDir;
    const double speed = r.WindSpeed;
    if (IsCalm(r))
        return Wind{0.0, 0.0};
    if (!IsWindLevel(r) || !std::isfinite(dir) || !std::isfinite(speed))
        return std::nullopt;
    if (dir < 0.0 || dir > 360.0 || speed < 0.0 || speed > 200.0)
        return std::nullopt;
    return Wind{dir, speed};
}

// A file's dew point up to this much above the level's temperature is taken as the
// temperature (rounding of the two columns); a higher one is a damaged field.
constexpr double DewPointAboveTemperature = 0.05; // °C

// The level's own dew point (the ground system's, from the unrounded humidity), when the
// file gives a usable one.
std::optional<double> OwnDewPoint(double t, float fileDewPoint) {
    const double td = fileDewPoint;
    if (!std::isfinite(td) || !IsPresent(td) || td > t + DewPointAboveTemperature)
        return std::nullopt;
    return std::min(td, t);
}

SoundingLevel LevelOf(const LevelRecord& r, float fileDewPoint) {
    SoundingLevel level;
    level.p = r.Pressure;
    level.z = r.Height;
    level.t = r.Temperature;
    // The humidity is kept where it gives a dew point, clipped as the dew point is.
    const std::optional<double> fromHumidity = DewPointFromHumidity(level.t, r.Humidity);
    if (fromHumidity)
        level.rh = std::min(static_cast<double>(r.Humidity), 100.0);
    const std::optional<double> own = OwnDewPoint(level.t, fileDewPoint);
    const std::optional<double> td = own ? own : fromHumidity;
    // A vapour pressure of half the air's pressure or more is not air: no dew point.
    if (td && SaturationVapourPressure(*td) < 0.5 * level.p)
        level.td = td;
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

void Note(AnalysisNotes& notes, NoteReason reason, int count, const std::string& what) {
    if (count > 0)
        notes.push_back({reason, std::to_string(count) + " " + what, static_cast<double>(count)});
}

} // namespace

Sounding BuildSounding(std::span<const LevelRecord> records, std::span<const float> dewPoints) {
    const bool ownDewPoints = dewPoints.size() == records.size();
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
        sounding.levels.push_back(LevelOf(r, ownDewPoints ? dewPoints[i] : NoValue));
    }
    Note(sounding.notes, NoteReason::LevelsUnusable, unusable,
         "level(s) without a plausible pressure, temperature or height left out");
    Note(sounding.notes, NoteReason::LevelsRepeatingPressure, equalPressure,
         "level(s) repeating the pressure above them left out");
    Note(sounding.notes, NoteReason::LevelsHeightNotRising, heightNotRising,
         "level(s) whose height does not rise left out");
    if (descentAt < records.size())
        sounding.notes.push_back({NoteReason::AscentEnds,
                                  "the pressure rises again at record " +
                                      std::to_string(descentAt + 1) + " of " +
                                      std::to_string(records.size()) + ": the ascent ends there",
                                  static_cast<double>(descentAt + 1)});
    return sounding;
}

} // namespace vkt
