#include "diagram/hodograph.h"

#include "analysis/column.h"

#include <algorithm>
#include <cmath>

namespace vkt {
namespace {

constexpr double kBandDepth = 3000; // m
constexpr double kRingStep = 10;    // m/s

} // namespace

int HeightBand(double heightAboveFirst) {
    if (!(heightAboveFirst > 0))
        return 0;
    return std::min(HeightBandCount - 1, static_cast<int>(heightAboveFirst / kBandDepth));
}

Colour HeightBandColour(int band) {
    static constexpr Colour kColours[HeightBandCount] = {0xD00000, 0x00A000, 0x0050E0, 0xC08000,
                                                         0x9000B0};
    return kColours[std::clamp(band, 0, HeightBandCount - 1)];
}

std::string_view HeightBandLabel(int band) {
    static constexpr std::string_view kLabels[HeightBandCount] = {"0–3 км", "3–6 км", "6–9 км",
                                                                  "9–12 км", "выше 12 км"};
    return kLabels[std::clamp(band, 0, HeightBandCount - 1)];
}

std::vector<HodographPoint> HodographPoints(const Sounding& sounding) {
    std::vector<HodographPoint> points;
    if (sounding.levels.empty())
        return points;
    const double ground = sounding.levels.front().z;
    for (const SoundingLevel& level : sounding.levels) {
        const std::optional<double> u = WindUOf(level);
        const std::optional<double> v = WindVOf(level);
        if (u && v)
            points.push_back({*u, *v, HeightBand(level.z - ground)});
    }
    return points;
}

double HodographRadius(const std::vector<HodographPoint>& points) {
    double largest = 0;
    for (const HodographPoint& point : points)
        largest = std::max(largest, std::hypot(point.u, point.v));
    return std::max(kRingStep, std::ceil(largest / kRingStep) * kRingStep);
}

} // namespace vkt
