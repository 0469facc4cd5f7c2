#include "export/destination_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vkt {

namespace {

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
constexpr double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

} // namespace

GeoPosition DestinationPoint(double latitude, double longitude, double distanceKm,
                             double bearingDeg) {
    constexpr double pi = std::numbers::pi;
    const double phi1 = Radians(latitude);
    const double lambda1 = Radians(longitude);
    const double theta = Radians(bearingDeg);
    const double delta = distanceKm / EarthRadiusKm;

    const double phi2 = std::asin(std::sin(phi1) * std::cos(delta) +
                                  std::cos(phi1) * std::sin(delta) * std::cos(theta));
    double lambda2 = lambda1;
    if (std::cos(phi2) != 0.0) {
        // The sine rule of the spherical triangle; rounding may push the ratio a hair
        // beyond 1 close to a pole, where it would give no angle at all.
        const double ratio =
            std::clamp(std::sin(theta) * std::sin(delta) / std::cos(phi2), -1.0, 1.0);
        lambda2 = lambda1 + std::asin(ratio) + pi;
        if (lambda2 > 2 * pi)
            lambda2 -= 2 * pi;
        lambda2 -= pi;
    }
    GeoPosition end{Degrees(phi2), Degrees(lambda2)};
    if (end.Longitude < -180.0)
        end.Longitude += 360.0;
    return end;
}

} // namespace vkt
