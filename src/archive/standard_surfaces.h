// A flight's values at the standard isobaric surfaces, the figures a climatology of the
// station is made of: at each surface the processed level of exactly that pressure, else
// each quantity linear in ln p between the nearest levels around the surface that have
// it; nothing outside the range of the flight (or of the quantity).
#pragma once

#include "analysis/sounding.h"

#include <array>
#include <cstddef>
#include <optional>

namespace vkt {

inline constexpr std::array<double, 16> StandardPressures = {
    1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100, 70, 50, 30, 20, 10}; // hPa

inline constexpr std::size_t StandardSurfaceCount = StandardPressures.size();

// One surface; height and temperature are there whenever the flight reaches it.
struct SurfaceValues {
    double z = 0;                // gpm
    double t = 0;                // °C
    std::optional<double> td;    // °C, the analysis's dew point
    std::optional<double> rh;    // %
    std::optional<double> u, v;  // m/s, towards east and north
    std::optional<double> speed; // m/s

    bool operator==(const SurfaceValues&) const = default;
};

// By StandardPressures' order; none where the flight does not reach the surface.
using StandardSurfaceValues = std::array<std::optional<SurfaceValues>, StandardSurfaceCount>;

// Heights to 1 gpm, every other value to 0.1, the resolution of the processed levels.
StandardSurfaceValues StandardSurfaceValuesOf(const Sounding& sounding);

} // namespace vkt
