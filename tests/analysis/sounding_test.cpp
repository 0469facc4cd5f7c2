#include "analysis/sounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vkt {
namespace {

LevelRecord Record(float p, float z, float t, float rh = 50, float dir = 0, float speed = 0) {
    LevelRecord r;
    r.Pressure = p;
    r.Height = z;
    r.Temperature = t;
    r.Humidity = rh;
    r.WindDir = dir;
    r.WindSpeed = speed;
    return r;
}

std::vector<double> Pressures(const Sounding& sounding) {
    std::vector<double> p;
    for (const SoundingLevel& level : sounding.levels)
        p.push_back(level.p);
    return p;
}

TEST(BuildSounding, LeavesOutLevelsWithoutPressureTemperatureOrHeight) {
    const std::vector<LevelRecord> records{Record(1000, 100, 15), Record(NoValue, 200, 14),
                                           Record(950, 500, NoValue), Record(925, NoValue, 12),
                                           Record(900, 1000, 10)};
    const Sounding sounding = BuildSounding(records);
    EXPECT_EQ(Pressures(sounding), (std::vector<double>{1000, 900}));
    ASSERT_EQ(sounding.notes.size(), 1u);
    EXPECT_NE(sounding.notes[0].find("3 level(s)"), std::string::npos);
}

TEST(BuildSounding, EqualPressuresKeepTheFirstAndARisingPressureEndsTheAscent) {
    const std::vector<LevelRecord> records{Record(1000, 100, 15), Record(950, 500, 12),
                                           Record(950, 520, 11),  Record(900, 1000, 10),
                                           Record(920, 900, 11),  Record(850, 1500, 8)};
    const Sounding sounding = BuildSounding(records);
    EXPECT_EQ(Pressures(sounding), (std::vector<double>{1000, 950, 900}));
    EXPECT_EQ(sounding.levels[1].t, 12); // the first of the equal pressures
    ASSERT_EQ(sounding.notes.size(), 2u);
    EXPECT_NE(sounding.notes[1].find("record 5 of 6"), std::string::npos);
}

TEST(BuildSounding, LeavesOutALevelWhoseHeightDoesNotRise) {
    const std::vector<LevelRecord> records{Record(1000, 100, 15), Record(950, 100, 12),
                                           Record(900, 1000, 10)};
    EXPECT_EQ(Pressures(BuildSounding(records)), (std::vector<double>{1000, 900}));
}

TEST(BuildSounding, DerivesTheDewPointByTheClippingRule) {
    const std::vector<LevelRecord> records{Record(1000, 0, 20, 50), Record(990, 100, 20, 104),
                                           Record(980, 200, 20, 106), Record(970, 300, 20, 0),
                                           Record(960, 400, 20, NoValue)};
    const Sounding sounding = BuildSounding(records);
    ASSERT_EQ(sounding.levels.size(), 5u);
    ASSERT_TRUE(sounding.levels[0].td);
    EXPECT_NEAR(*sounding.levels[0].td, 9.27, 0.005); // 20 °C at 50 %
    ASSERT_TRUE(sounding.levels[1].td);
    EXPECT_NEAR(*sounding.levels[1].td, 20.0, 1e-9);
    EXPECT_EQ(*sounding.levels[1].rh, 100.0);
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_FALSE(sounding.levels[i].td) << i;
        EXPECT_FALSE(sounding.levels[i].rh) << i;
    }
}

TEST(BuildSounding, TakesAWindOnlyWhereBothFieldsArePresentAndNotZero) {
    const std::vector<LevelRecord> records{
        Record(1000, 0, 20, 50, 270, 5), Record(990, 100, 20, 50, 0, 0),
        Record(980, 200, 20, 50, NoValue, 5), Record(970, 300, 20, 50, 90, NoValue)};
    const Sounding sounding = BuildSounding(records);
    ASSERT_EQ(sounding.levels.size(), 4u);
    EXPECT_EQ(sounding.levels[0].dir, 270.0);
    EXPECT_EQ(sounding.levels[0].speed, 5.0);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_FALSE(sounding.levels[i].speed) << i;
}

TEST(BuildSounding, LeavesOutValuesThatAreNoNumbers) {
    const std::vector<LevelRecord> records{Record(NAN, 0, 20), Record(1000, INFINITY, 20),
                                           Record(990, 100, NAN),
                                           Record(980, 200, 20, NAN, NAN, NAN)};
    const Sounding sounding = BuildSounding(records);
    ASSERT_EQ(sounding.levels.size(), 1u);
    EXPECT_FALSE(sounding.levels[0].td);
    EXPECT_FALSE(sounding.levels[0].speed);
}

} // namespace
} // namespace vkt
