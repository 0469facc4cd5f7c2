#include "analysis/sounding.h"

#include "analysis/environment.h"
#include "analysis/stability_indices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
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
    EXPECT_NE(sounding.notes[0].text.find("3 level(s)"), std::string::npos);
}

TEST(BuildSounding, EqualPressuresKeepTheFirstAndARisingPressureEndsTheAscent) {
    const std::vector<LevelRecord> records{Record(1000, 100, 15), Record(950, 500, 12),
                                           Record(950, 520, 11),  Record(900, 1000, 10),
                                           Record(920, 900, 11),  Record(850, 1500, 8)};
    const Sounding sounding = BuildSounding(records);
    EXPECT_EQ(Pressures(sounding), (std::vector<double>{1000, 950, 900}));
    EXPECT_EQ(sounding.levels[1].t, 12); // the first of the equal pressures
    ASSERT_EQ(sounding.notes.size(), 2u);
    EXPECT_NE(sounding.notes[1].text.find("record 5 of 6"), std::string::npos);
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

TEST(BuildSounding, TakesTheFilesOwnDewPointWhereItIsUsable) {
    struct Case {
        const char* name;
        float humidity, fileDewPoint;
        std::optional<double> expected;
    };
    // 20 °C at 50 % gives 9.27 °C from the humidity.
    const std::vector<Case> cases{
        {"the file's own", 50, 9.41f, 9.41},
        {"none in the file", 50, NoValue, 9.27},
        {"own without humidity", NoValue, 9.41f, 9.41},
        {"up to 0.05 above T is T", 90, 20.04f, 20.0},
        {"more than 0.05 above T", 50, 20.2f, 9.27},
        {"not a number", 50, NAN, 9.27},
    };
    for (const Case& c : cases) {
        const std::vector<LevelRecord> records{Record(1000, 0, 20, c.humidity)};
        const std::vector<float> dewPoints{c.fileDewPoint};
        const Sounding sounding = BuildSounding(records, dewPoints);
        ASSERT_EQ(sounding.levels.size(), 1u) << c.name;
        ASSERT_TRUE(sounding.levels[0].td) << c.name;
        EXPECT_NEAR(*sounding.levels[0].td, *c.expected, 0.005) << c.name;
    }
    const std::vector<LevelRecord> two{Record(1000, 0, 20, 50), Record(900, 1000, 10, 50)};
    const std::vector<float> one{5.0f};
    EXPECT_NEAR(*BuildSounding(two, one).levels[0].td, 9.27, 0.005)
        << "dew points that do not pair with the levels are not used";
}

TEST(BuildSounding, TakesAWindWhereBothFieldsArePresentAndACalmAsZero) {
    struct Case {
        float dir, speed;
        std::optional<double> expectedDir, expectedSpeed;
    };
    const std::vector<Case> cases{
        {270, 5, 270.0, 5.0}, {360, 3, 360.0, 3.0},  {0, 0, 0.0, 0.0}, // calm
        {NoValue, 5, {}, {}}, {90, NoValue, {}, {}}, {0, 5, {}, {}},   {NoValue, NoValue, {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<LevelRecord> records{Record(1000, 0, 20, 50, c.dir, c.speed)};
        const Sounding sounding = BuildSounding(records);
        ASSERT_EQ(sounding.levels.size(), 1u);
        EXPECT_EQ(sounding.levels[0].dir, c.expectedDir) << c.dir << " " << c.speed;
        EXPECT_EQ(sounding.levels[0].speed, c.expectedSpeed) << c.dir << " " << c.speed;
    }
}

TEST(BuildSounding, ACalmSurfaceStartsTheBulkShearLayer) {
    // Calm at the surface, 10 m/s from the west 6 km above it: a shear of 10 m/s.
    const std::vector<LevelRecord> records{
        Record(1000, 100, 20, 50, 0, 0), Record(700, 3100, 0, 50, 270, 5),
        Record(400, 6100, -20, 50, 270, 10), Record(300, 9000, -40, 50, 270, 30)};
    AnalysisNotes notes;
    const std::optional<double> shear = BulkShear06(EnvironmentOf(BuildSounding(records)), notes);
    ASSERT_TRUE(shear);
    EXPECT_NEAR(*shear, 10.0, 1e-5);
    EXPECT_TRUE(notes.empty());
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
