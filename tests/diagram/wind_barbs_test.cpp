#include "diagram/wind_barbs.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

TEST(WindBarbs, SpeedIsToldInPennantsOfTwentyFiveBarbsOfFiveAndHalfBarbs) {
    struct Case {
        double speed;
        int pennants, full;
        bool half;
    };
    const Case cases[] = {{0, 0, 0, false},   {1.2, 0, 0, false}, {2.5, 0, 0, true},
                          {5, 0, 1, false},   {7.4, 0, 1, true},  {12.6, 0, 2, true},
                          {25, 1, 0, false},  {27.4, 1, 0, true}, {51.3, 2, 0, true},
                          {63.7, 2, 2, true}, {-3, 0, 0, false}};
    for (const Case& c : cases) {
        const BarbFeathers feathers = FeathersOf(c.speed);
        EXPECT_EQ(feathers.pennants, c.pennants) << c.speed;
        EXPECT_EQ(feathers.fullBarbs, c.full) << c.speed;
        EXPECT_EQ(feathers.halfBarb, c.half) << c.speed;
    }
}

TEST(WindBarbs, LevelsCloserThanTheSpacingAreLeftOut) {
    // Pixel rows of levels going up (y falls); 4 stands 5 px above 3 and is skipped.
    const double rows[] = {500, 480, 470, 455, 450, 430, 300};
    EXPECT_EQ(BarbLevels(rows, 20), (std::vector<int>{0, 1, 3, 5, 6}));
    const double unordered[] = {300, 500, 490};
    EXPECT_EQ(BarbLevels(unordered, 20), (std::vector<int>{1, 0}));
}

} // namespace
} // namespace vkt
