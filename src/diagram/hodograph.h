// The hodograph of a sounding: the wind's components (u east, v north, m/s) level by
// level, each in the height band it belongs to (0-3, 3-6, 6-9, 9-12 and above 12 km over
// the flight's first level), with the band's colour.
#pragma once

#include "analysis/sounding.h"
#include "charts/series_look.h"

#include <array>
#include <string_view>
#include <vector>

namespace vkt {

inline constexpr int HeightBandCount = 5;

struct HodographPoint {
    double u = 0;
    double v = 0;
    int band = 0; // 0 for 0-3 km ... 4 above 12 km
};

// The band of a height above the first level (m); below the first level counts as 0.
int HeightBand(double heightAboveFirst);
Colour HeightBandColour(int band);
std::string_view HeightBandLabel(int band); // "0–3 км" ...

// The levels with a wind, from the first up.
std::vector<HodographPoint> HodographPoints(const Sounding& sounding);

// The ring radius (m/s, a multiple of 10) that takes in every point, at least 10.
double HodographRadius(const std::vector<HodographPoint>& points);

} // namespace vkt
