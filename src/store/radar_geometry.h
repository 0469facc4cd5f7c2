// Where the radar sees the sonde: the horizontal position and the height above the
// radar from slant range, elevation and azimuth, and the time label of a track point.
#pragma once

#include <string>

namespace vkt {

// Coefficient of the squared horizontal distance in the height: the earth's curvature
// and refraction, per metre.
inline constexpr double CurvatureFactor = 5.887e-8;

// A coordinate sample is complete when none of range, elevation and azimuth is below
// -99 (so -99 itself passes).
inline bool HasCompleteCoordinates(float slantRange, float elevation, float azimuth) {
    return !(slantRange < -99 || elevation < -99 || azimuth < -99);
}

struct HorizontalPosition {
    double distance; // along the ground, m
    double east;     // m
    double north;    // m
};

// Slant range in metres, elevation and azimuth (clockwise from north) in degrees.
HorizontalPosition PositionFromRadar(double slantRange, double elevation, double azimuth);

// Height above the radar in metres.
double HeightFromRadar(double slantRange, double elevation, double horizontalDistance);

// The time of a track point rounded to whole seconds, as the point's label.
std::string TrackTimeLabel(double time);

} // namespace vkt
