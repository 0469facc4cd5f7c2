#include "diagram/wind_barbs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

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

std::vector<BarbSite> CalmSites(std::initializer_list<double> rows) {
    std::vector<BarbSite> sites;
    for (double row : rows)
        sites.push_back({row, 0, 0});
    return sites;
}

TEST(WindBarbs, LevelsCloserThanTheSpacingAreLeftOut) {
    // Pixel rows of levels going up (y falls); 4 stands 5 px above 3 and is skipped.
    const std::vector<BarbSite> rows = CalmSites({500, 480, 470, 455, 450, 430, 300});
    EXPECT_EQ(BarbLevels(rows, 20, 0), (std::vector<int>{0, 1, 3, 5, 6}));
    const std::vector<BarbSite> unordered = CalmSites({300, 500, 490});
    EXPECT_EQ(BarbLevels(unordered, 20, 0), (std::vector<int>{1, 0}));
}

TEST(WindBarbs, StaffPointsToWhereTheWindComesFrom) {
    struct Case {
        double direction, x, y;
    };
    const Case cases[] = {
        {0, 0, -BarbLength}, {90, BarbLength, 0}, {180, 0, BarbLength}, {270, -BarbLength, 0}};
    for (const Case& c : cases) {
        const BarbShape shape = ShapeOf(c.direction, 10);
        ASSERT_FALSE(shape.Calm()) << c.direction;
        EXPECT_NEAR(shape.lines.front()[1].x, c.x, 1e-9) << c.direction;
        EXPECT_NEAR(shape.lines.front()[1].y, c.y, 1e-9) << c.direction;
    }
    EXPECT_TRUE(ShapeOf(0, 1).Calm());
}

// The highest row any stroke of the barb drawn at `site` reaches.
double TopOf(const BarbSite& site) {
    const BarbShape shape = ShapeOf(site.direction, site.speed);
    if (shape.Calm())
        return site.row - CalmRadius;
    double top = site.row;
    for (const auto& line : shape.lines)
        for (const PixelPoint& point : line)
            top = std::min(top, site.row + point.y);
    for (const auto& pennant : shape.pennants)
        for (const PixelPoint& point : pennant)
            top = std::min(top, site.row + point.y);
    return top;
}

TEST(WindBarbs, NoBarbReachesOverTheColumnTop) {
    // Levels packed just under the column's top edge at row 100, in every direction and
    // with speeds from calm to three pennants: no taken barb crosses the edge.
    constexpr double kTop = 100;
    for (double speed : {0.0, 2.5, 7.5, 27.5, 63.7, 80.0}) {
        std::vector<BarbSite> sites;
        for (int direction = 0; direction < 360; direction += 15)
            for (double row = kTop + 1; row <= kTop + 60; row += 7)
                sites.push_back({row, static_cast<double>(direction), speed});
        for (int i : BarbLevels(sites, 4, kTop)) {
            const BarbSite& site = sites[static_cast<std::size_t>(i)];
            EXPECT_GE(TopOf(site), kTop)
                << "speed " << site.speed << " from " << site.direction << " at " << site.row;
        }
    }
}

TEST(WindBarbs, ABarbThatFitsUnderTheTopIsKept) {
    // A northerly staff points up and would cross the edge at 100; a southerly one hangs
    // down and fits; a skipped level does not push out the next one up.
    const std::vector<BarbSite> sites = {
        {140, 0, 10}, {120, 0, 10}, {118, 180, 10}, {104, 0, 0}, {101, 0, 0}};
    EXPECT_EQ(BarbLevels(sites, 16, 100), (std::vector<int>{0, 2}));
    const std::vector<BarbSite> calmAtTheTop = {{140, 0, 10}, {103, 0, 0}};
    EXPECT_EQ(BarbLevels(calmAtTheTop, 16, 100), (std::vector<int>{0, 1}));
}

} // namespace
} // namespace vkt
