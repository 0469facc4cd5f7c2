// Geographic position reached from a start point along a great circle of the sphere
// that stands in for the Earth.
#pragma once

namespace vkt {

inline constexpr double EarthRadiusKm = 6371.0;

struct GeoPosition {
    double Latitude = 0;  // degrees, north positive
    double Longitude = 0; // degrees, east positive
};

// The point at distanceKm from the start in the direction bearingDeg (degrees clockwise
// from north); a bearing of 90 degrees increases the longitude. Meant for the distances
// a sounding balloon drifts (well below a quarter of the globe).
GeoPosition DestinationPoint(double latitude, double longitude, double distanceKm,
                             double bearingDeg);

} // namespace vkt
