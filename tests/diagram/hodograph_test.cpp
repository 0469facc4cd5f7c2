#include "diagram/hodograph.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

SoundingLevel WindLevel(double z, double dir, double speed) {
    SoundingLevel level;
    level.p = 1000 - z / 10;
    level.z = z;
    level.dir = dir;
    level.speed = speed;
    return level;
}

TEST(Hodograph, PointsAreColouredByTheirHeightBandAboveTheFirstLevel) {
    Sounding sounding;
    // The first level stands at 150 gpm: bands count from there.
    const double heights[] = {150, 3149, 3150, 6200, 9149, 12150, 20000};
    const int bands[] = {0, 0, 1, 2, 2, 4, 4};
    for (double z : heights)
        sounding.levels.push_back(WindLevel(z, 270, 10));
    sounding.levels.push_back(SoundingLevel{500, 5000, -20, {}, {}, {}, {}}); // no wind
    const auto points = HodographPoints(sounding);
    ASSERT_EQ(points.size(), std::size(heights));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].band, bands[i]) << heights[i];
        EXPECT_EQ(HeightBandColour(points[i].band), HeightBandColour(bands[i]));
    }
    // Five bands, five different colours.
    for (int a = 0; a < HeightBandCount; ++a)
        for (int b = a + 1; b < HeightBandCount; ++b)
            EXPECT_NE(HeightBandColour(a), HeightBandColour(b));
}

TEST(Hodograph, ComponentsAreThoseOfTheAirsMotion) {
    Sounding sounding;
    sounding.levels = {WindLevel(0, 270, 10), WindLevel(100, 0, 5), WindLevel(200, 135, 8)};
    const auto points = HodographPoints(sounding);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].u, 10, 1e-9); // from the west: blowing east
    EXPECT_NEAR(points[0].v, 0, 1e-9);
    EXPECT_NEAR(points[1].v, -5, 1e-9); // from the north: blowing south
    EXPECT_NEAR(points[2].u, -8 / std::sqrt(2), 1e-9);
    EXPECT_NEAR(points[2].v, 8 / std::sqrt(2), 1e-9);
    EXPECT_EQ(HodographRadius(points), 10);
    EXPECT_EQ(HodographRadius({{30.5, 0, 0}}), 40);
}

} // namespace
} // namespace vkt
