// The sounding the analysis works on: the ascent's processed levels by decreasing
// pressure, with the file's own dew point or one derived from the humidity.
#pragma once

#include "analysis/analysis_note.h"
#include "store/records.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vkt {

struct SoundingLevel {
    double p = 0;                // hPa
    double z = 0;                // gpm
    double t = 0;                // °C
    std::optional<double> td;    // °C, the file's own, else from the humidity over water
    std::optional<double> rh;    // %, as measured (clipped to 100 up to 105 %)
    std::optional<double> dir;   // degrees, where the wind blows from
    std::optional<double> speed; // m/s

    bool operator==(const SoundingLevel&) const = default;
};

struct Sounding {
    std::vector<SoundingLevel> levels; // strictly decreasing pressure, rising height
    AnalysisNotes notes;               // what the builder left out and why
};

// Whether there is a sounding and it holds a level.
inline bool HasLevels(const std::optional<Sounding>& sounding) {
    return sounding && !sounding->levels.empty();
}

// The sounding of a flight's processed levels (TAE, KN or EDT records, NoValue missing):
// levels without pressure, temperature or height are left out, equal pressures keep the
// first, a level whose pressure rises again ends the ascent, a level whose height does not
// rise is left out; a wind needs both fields present and not zero, except a calm (direction 0,
// speed 0), which is a wind of 0 m/s.
// dewPoints, when it holds one value per record, is the file's own dew point of each
// (NoValue where none): it is taken where present and not above the level's temperature
// by more than 0.05 °C; elsewhere the dew point comes from the humidity.
Sounding BuildSounding(std::span<const LevelRecord> levels, std::span<const float> dewPoints = {});

} // namespace vkt
