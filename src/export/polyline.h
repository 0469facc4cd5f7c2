// The encoded-polyline form of a path that the static-map service takes in its
// address: coordinates to 5 decimal digits, the first point absolute, every further
// point as its difference from the one before.
#pragma once

#include "export/trajectory.h"

#include <span>
#include <string>

namespace vkt {

// One coordinate value in degrees as polyline characters (codes 63 to 126): the value
// in units of 0.00001 degree, rounded half to even. Throws std::out_of_range for a value
// whose units do not fit a 32-bit signed integer (or that is not a number).
std::string EncodePolylineValue(double degrees);

// Latitude, then longitude of each point (heights are not used). The differences are
// taken between the unrounded coordinates and each is rounded on its own.
std::string EncodePolyline(std::span<const TrajectoryPoint> points);

} // namespace vkt
