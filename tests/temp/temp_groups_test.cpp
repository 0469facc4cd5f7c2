#include "temp/temp_groups.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vkt {
namespace {

struct TemperatureCase {
    std::string group;
    std::optional<double> t, dd;
    bool ok = true;
};

TEST(TempGroups, TemperatureSignInParityAndBothDepressionRanges) {
    const TemperatureCase cases[] = {
        {"15258", 15.2, 8.0},  // even tenths: positive; 58: whole degrees, 58 - 50
        {"15358", -15.3, 8.0}, // odd tenths: negative
        {"00100", -0.1, 0.0},  // just below zero
        {"00000", 0.0, 0.0},
        {"24750", -24.7, 5.0}, // 50: the last value in tenths
        {"24756", -24.7, 6.0}, // 56: the first value in whole degrees
        {"24799", -24.7, 49.0},
        {"24704", -24.7, 0.4},
        {"152//", 15.2, std::nullopt},
        {"///12", std::nullopt, 1.2},
        {"/////", std::nullopt, std::nullopt},
        {"24751", -24.7, std::nullopt, false}, // 51 to 55 are not used
        {"2A758", std::nullopt, std::nullopt, false},
        {"2475", std::nullopt, std::nullopt, false},
    };
    for (const TemperatureCase& c : cases) {
        SCOPED_TRACE(c.group);
        const auto decoded = DecodeTemperatureGroup(c.group);
        EXPECT_EQ(decoded.Ok(), c.ok);
        if (!c.ok)
            continue;
        ASSERT_EQ(decoded.value.t.has_value(), c.t.has_value());
        if (c.t) {
            EXPECT_DOUBLE_EQ(*decoded.value.t, *c.t);
        }
        ASSERT_EQ(decoded.value.dd.has_value(), c.dd.has_value());
        if (c.dd) {
            EXPECT_DOUBLE_EQ(*decoded.value.dd, *c.dd);
        }
    }
}

struct WindCase {
    std::string group;
    bool knots;
    std::optional<double> dir, speed;
    bool ok = true;
};

TEST(TempGroups, WindWithHundredsOfSpeedInDirectionAndKnots) {
    const double kt = MetresPerSecondPerKnot;
    const WindCase cases[] = {
        {"27005", false, 270, 5},
        {"27615", false, 275, 115}, // 1 added to the 5-degree direction: 100 more speed
        {"27115", false, 270, 115},
        {"27220", false, 270, 220},
        {"36010", false, 360, 10},
        {"00000", false, 0, 0}, // calm
        {"27010", true, 270, 10 * kt},
        {"27615", true, 275, 115 * kt},
        {"/////", false, std::nullopt, std::nullopt},
        {"36505", false, std::nullopt, std::nullopt, false}, // 365 degrees
        {"270//", false, std::nullopt, std::nullopt, false},
        {"27O05", false, std::nullopt, std::nullopt, false},
    };
    for (const WindCase& c : cases) {
        SCOPED_TRACE(c.group + (c.knots ? " kt" : ""));
        const auto decoded = DecodeWindGroup(c.group, c.knots);
        EXPECT_EQ(decoded.Ok(), c.ok);
        ASSERT_EQ(decoded.value.dir.has_value(), c.dir.has_value());
        if (c.dir) {
            EXPECT_DOUBLE_EQ(*decoded.value.dir, *c.dir);
            EXPECT_NEAR(*decoded.value.speed, *c.speed, 1e-9);
        }
    }
}

struct HeightCase {
    char part;
    std::string group; // PPhhh
    std::optional<double> z;
};

TEST(TempGroups, SurfaceHeightsInTheirUnitWithTheOmittedThousands) {
    const HeightCase cases[] = {
        {'A', "00125", 125},   {'A', "00510", -10}, // below sea level: 500 + |z|
        {'A', "92750", 750},   {'A', "85500", 1500},         {'A', "70010", 3010},
        {'A', "70950", 2950},  {'A', "50558", 5580},         {'A', "40722", 7220},
        {'A', "30918", 9180},  {'A', "25036", 10360},        {'A', "25990", 9900},
        {'A', "20196", 11960}, {'A', "15385", 13850},        {'A', "10640", 16400},
        {'C', "70850", 18500}, {'C', "50070", 20700},        {'C', "50980", 19800},
        {'C', "30380", 23800}, {'C', "20650", 26500},        {'C', "10120", 31200},
        {'C', "10980", 29800}, {'A', "50///", std::nullopt},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.part) + " " + c.group);
        const StandardSurface* surface = FindStandardSurface(c.part, c.group.substr(0, 2));
        ASSERT_NE(surface, nullptr);
        const auto z = DecodeSurfaceHeight(*surface, c.group.substr(2));
        ASSERT_TRUE(z.Ok());
        EXPECT_EQ(z.value, c.z);
    }
    EXPECT_EQ(FindStandardSurface('C', "92"), nullptr);
    EXPECT_EQ(FindStandardSurface('B', "85"), nullptr);
}

TEST(TempGroups, PressuresAndLastWindSurface) {
    EXPECT_EQ(DecodeLevelPressure("012", false), 1012.0);
    EXPECT_EQ(DecodeLevelPressure("985", false), 985.0);
    EXPECT_EQ(DecodeLevelPressure("100", false), 100.0);
    EXPECT_EQ(DecodeLevelPressure("975", true), 97.5);
    EXPECT_EQ(DecodeLevelPressure("9/5", true), std::nullopt);

    EXPECT_EQ(LastWindSurface('A', '1').value, 100.0);
    EXPECT_EQ(LastWindSurface('A', '0').value, 1000.0);
    EXPECT_EQ(LastWindSurface('A', '8').value, 850.0);
    EXPECT_EQ(LastWindSurface('C', '7').value, 70.0);
    EXPECT_EQ(LastWindSurface('A', '/').value, std::nullopt);
    EXPECT_FALSE(LastWindSurface('A', '6').Ok());
    EXPECT_FALSE(LastWindSurface('C', '4').Ok());
}

} // namespace
} // namespace vkt
