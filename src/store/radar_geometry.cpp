#include "store/radar_geometry.h"

#include "store/misc_lib.h"

#include <cmath>
#include <numbers>

namespace vkt {

namespace {

double Radians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

} // namespace

HorizontalPosition PositionFromRadar(double slantRange, double elevation, double azimuth) {
    const double s = slantRange * std::cos(Radians(elevation));
    return {s, s * std::sin(Radians(azimuth)), s * std::cos(Radians(azimuth))};
}

double HeightFromRadar(double slantRange, double elevation, double horizontalDistance) {
    return slantRange * std::sin(Radians(elevation)) +
           CurvatureFactor * horizontalDistance * horizontalDistance;
}

std::string TrackTimeLabel(double time) {
    return FloatToStrTrim(4, 0, time);
}

} // namespace vkt
