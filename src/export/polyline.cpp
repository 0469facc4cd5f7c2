#include "export/polyline.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vkt {

namespace {

constexpr double UnitsPerDegree = 100000.0;

// The value in polyline units; nearbyint rounds an exact half to the even integer.
std::int64_t PolylineUnits(double degrees) {
    const double units = std::nearbyint(degrees * UnitsPerDegree);
    if (!(units >= std::numeric_limits<std::int32_t>::min() &&
          units <= std::numeric_limits<std::int32_t>::max()))
        throw std::out_of_range("coordinate " + std::to_string(degrees) +
                                " cannot be encoded in the map path");
    return static_cast<std::int64_t>(units);
}

} // namespace

std::string EncodePolylineValue(double degrees) {
    std::int64_t n = PolylineUnits(degrees) * 2;
    if (n < 0)
        n = ~n;
    std::string chars;
    for (; n >= 32; n >>= 5)
        chars += static_cast<char>(((n & 31) | 32) + 63);
    chars += static_cast<char>(n + 63);
    return chars;
}

std::string EncodePolyline(std::span<const TrajectoryPoint> points) {
    std::string path;
    double latitude = 0;
    double longitude = 0;
    for (const TrajectoryPoint& point : points) {
        path += EncodePolylineValue(point.Latitude - latitude);
        path += EncodePolylineValue(point.Longitude - longitude);
        latitude = point.Latitude;
        longitude = point.Longitude;
    }
    return path;
}

} // namespace vkt
