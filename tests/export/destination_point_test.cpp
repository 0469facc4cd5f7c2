#include "export/destination_point.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vkt {
namespace {

constexpr double OneDegreeKm = std::numbers::pi * EarthRadiusKm / 180.0;

struct DestinationCase {
    double latitude;
    double longitude;
    double distanceKm;
    double bearing;
    double endLatitude;
    double endLongitude;
};

class DestinationPointCases : public testing::TestWithParam<DestinationCase> {};

TEST_P(DestinationPointCases, ReachesTheEndPoint) {
    const DestinationCase& c = GetParam();
    const GeoPosition end = DestinationPoint(c.latitude, c.longitude, c.distanceKm, c.bearing);
    EXPECT_NEAR(end.Latitude, c.endLatitude, 1e-9);
    EXPECT_NEAR(end.Longitude, c.endLongitude, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sphere, DestinationPointCases,
    testing::Values(
        // No distance: the start, whatever the bearing.
        DestinationCase{55.0, 37.0, 0.0, 0.0, 55.0, 37.0},
        DestinationCase{55.0, 37.0, 0.0, 137.0, 55.0, 37.0},
        // One degree of arc along the equator and along a meridian.
        DestinationCase{0.0, 0.0, OneDegreeKm, 90.0, 0.0, 1.0},
        DestinationCase{0.0, 0.0, OneDegreeKm, 270.0, 0.0, -1.0},
        DestinationCase{10.0, 20.0, OneDegreeKm, 0.0, 11.0, 20.0},
        DestinationCase{10.0, 20.0, OneDegreeKm, 180.0, 9.0, 20.0},
        // Across the date line, both ways.
        DestinationCase{0.0, 179.5, OneDegreeKm, 90.0, 0.0, -179.5},
        DestinationCase{0.0, -179.5, OneDegreeKm, 270.0, 0.0, 179.5},
        // Western and southern hemispheres.
        DestinationCase{-33.0, -70.0, 0.0, 45.0, -33.0, -70.0},
        // At 60 degrees a degree of longitude is half as long (to first order).
        DestinationCase{60.0, 30.0, 10.0, 90.0, 59.99987775329494, 30.179863878057294}));

TEST(DestinationPoint, FromThePoleRoundingDoesNotLoseTheLongitude) {
    // Starting at the pole, the sine rule's ratio is 1 and rounding lifts it above.
    for (const double distanceKm : {12.3, 100.0, 399.9}) {
        const GeoPosition end = DestinationPoint(90.0, 0.0, distanceKm, 89.9999999);
        EXPECT_NEAR(end.Latitude, 90.0 - distanceKm / OneDegreeKm, 1e-6) << distanceKm;
        EXPECT_NEAR(end.Longitude, 90.0, 1e-3) << distanceKm;
    }
}

} // namespace
} // namespace vkt
