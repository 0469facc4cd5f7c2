#include "processing/wind_vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

struct WindCase {
    float a, b;                 // inputs: components or direction and speed
    float expected1, expected2; // direction and speed, or x and y
    double tolerance;
};

class WindFromComponentsCase : public testing::TestWithParam<WindCase> {};

TEST_P(WindFromComponentsCase, GivesMeteorologicalDirectionAndSpeed) {
    const auto c = GetParam();
    float direction = -1, speed = -1;
    WindFromComponents(c.a, c.b, direction, speed);
    EXPECT_NEAR(direction, c.expected1, c.tolerance) << "x=" << c.a << " y=" << c.b;
    EXPECT_NEAR(speed, c.expected2, c.tolerance) << "x=" << c.a << " y=" << c.b;
}

INSTANTIATE_TEST_SUITE_P(Quadrants, WindFromComponentsCase,
                         testing::Values(WindCase{0, -5, 360, 5, 0}, // from due north: 360, never 0
                                         WindCase{0, 5, 180, 5, 0},  // from the south
                                         WindCase{-5, 0, 90, 5, 0},  // from the east
                                         WindCase{5, 0, 270, 5, 0},  // from the west
                                         WindCase{-3, -4, 36.87f, 5, 0.005}, // north-east quadrant
                                         WindCase{3, -4, 323.13f, 5, 0.005}, // north-west
                                         WindCase{3, 4, 216.87f, 5, 0.005},  // south-west
                                         WindCase{-3, 4, 143.13f, 5, 0.005}, // south-east
                                         WindCase{0.05f, 0.05f, 0, 0, 0},    // 0.071: calm
                                         WindCase{0.07f, 0.07f, 0, 0, 0},    // 0.099: still calm
                                         WindCase{0.0f, -0.11f, 360, 0.11f,
                                                  1e-6}, // just above calm
                                         WindCase{0, 0, 0, 0, 0}));

class WindToComponentsCase : public testing::TestWithParam<WindCase> {};

TEST_P(WindToComponentsCase, GivesComponentsOfTheAirsMotion) {
    const auto c = GetParam();
    float x = -1, y = -1;
    WindToComponents(c.a, c.b, x, y);
    EXPECT_NEAR(x, c.expected1, c.tolerance) << "direction=" << c.a;
    EXPECT_NEAR(y, c.expected2, c.tolerance) << "direction=" << c.a;
}

INSTANTIATE_TEST_SUITE_P(
    Directions, WindToComponentsCase,
    testing::Values(WindCase{270, 10, 10, 0, 1e-5}, WindCase{0, 10, 0, -10, 1e-5},
                    WindCase{90, 10, -10, 0, 1e-5}, WindCase{180, 10, 0, 10, 1e-5},
                    WindCase{45, 2, -1.41421f, -1.41421f, 1e-5}, WindCase{123, 0, 0, 0, 0}));

TEST(WindComponents, RoundTripRecoversWindAboveCalm) {
    for (float direction = 1; direction <= 360; direction += 7.5f) {
        for (float speed : {0.2f, 3.0f, 47.5f}) {
            float x, y, d, s;
            WindToComponents(direction, speed, x, y);
            WindFromComponents(x, y, d, s);
            EXPECT_NEAR(d, direction, 1e-3) << direction << " " << speed;
            EXPECT_NEAR(s, speed, 1e-5) << direction << " " << speed;
        }
    }
}

// Quarter turns are exact, so a wind from due north keeps direction 360 through the
// vector operations, whatever its speed.
TEST(WindComponents, QuarterTurnsAreExact) {
    for (float speed = 0.25f; speed < 60; speed *= 1.37f) {
        float x, y;
        WindToComponents(360, speed, x, y);
        EXPECT_EQ(x, 0) << speed;
        EXPECT_EQ(y, -speed) << speed;
        WindToComponents(90, speed, x, y);
        EXPECT_EQ(x, -speed) << speed;
        EXPECT_EQ(y, 0) << speed;
        float direction, s;
        WindInterpolate(350, speed, 10, speed, 0.5f, direction, s);
        EXPECT_EQ(direction, 360) << speed;
        WindDifference(0, 2 * speed, 180, speed, direction, s);
        EXPECT_EQ(direction, 360) << speed;
        EXPECT_FLOAT_EQ(s, 3 * speed) << speed;
    }
}

TEST(NormalizeAngle180, WrapsOnceKeepingBothEnds) {
    const struct {
        float in, out;
    } cases[] = {{190, -170},  {-190, 170}, {180, 180}, {-180, -180}, {600, 240},
                 {-600, -240}, {0, 0},      {359, -1},  {-359, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(NormalizeAngle180(c.in), c.out) << c.in;
}

struct TwoWindCase {
    float direction1, speed1, direction2, speed2, frac;
    float direction, speed;
    double tolerance;
};

class WindDifferenceCase : public testing::TestWithParam<TwoWindCase> {};

TEST_P(WindDifferenceCase, SubtractsAsVectors) {
    const auto c = GetParam();
    float direction = -1, speed = -1;
    WindDifference(c.direction1, c.speed1, c.direction2, c.speed2, direction, speed);
    EXPECT_NEAR(direction, c.direction, c.tolerance);
    EXPECT_NEAR(speed, c.speed, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Winds, WindDifferenceCase,
                         testing::Values(TwoWindCase{270, 10, 270, 10, 0, 0, 0, 0},
                                         TwoWindCase{90, 5, 270, 5, 0, 90, 10, 1e-4},
                                         TwoWindCase{0, 10, 90, 10, 0, 315, 14.14f, 0.005},
                                         TwoWindCase{180, 3.05f, 180, 3, 0, 0, 0,
                                                     0}, // 0.05 apart: calm
                                         TwoWindCase{0, 15, 270, 15, 0, 45, 21.21f, 0.005}));

class WindInterpolateCase : public testing::TestWithParam<TwoWindCase> {};

TEST_P(WindInterpolateCase, InterpolatesAsVectors) {
    const auto c = GetParam();
    float direction = -1, speed = -1;
    WindInterpolate(c.direction1, c.speed1, c.direction2, c.speed2, c.frac, direction, speed);
    EXPECT_NEAR(direction, c.direction, c.tolerance);
    EXPECT_NEAR(speed, c.speed, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Winds, WindInterpolateCase,
    testing::Values(TwoWindCase{0, 10, 180, 10, 0.5f, 0, 0, 1e-6}, // opposite winds: calm
                    TwoWindCase{270, 10, 90, 10, 0.25f, 270, 5, 1e-4},
                    TwoWindCase{350, 10, 10, 10, 0.5f, 360, 9.85f, 0.005}, // across north
                    TwoWindCase{200, 4, 30, 9, 0, 200, 4, 1e-4},           // Frac 0: wind 1
                    TwoWindCase{200, 4, 30, 9, 1, 30, 9, 1e-4},            // Frac 1: wind 2
                    TwoWindCase{270, 10, 270, 20, 0.5f, 270, 15, 1e-4}));

TEST(LinInterp, InterpolatesAndExtrapolates) {
    const struct {
        double a, b, frac, out;
    } cases[] = {{2, 6, 0, 2}, {2, 6, 1, 6}, {2, 6, 0.25, 3}, {2, 6, 1.5, 8}, {2, 6, -0.5, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LinInterp(c.a, c.b, c.frac), c.out) << c.frac;
}

TEST(DirectionInterpolate, TakesTheShorterArc) {
    const struct {
        double a, b, frac, out;
    } cases[] = {{350, 10, 0.5, 360},  {350, 10, 0.25, 355}, {350, 10, 1, 10},  {10, 350, 0.5, 0},
                 {10, 350, 0.75, 355}, {90, 270, 0.5, 180},  {0, 180, 0.5, 90}, {270, 90, 0.5, 180},
                 {20, 60, 0.5, 40},    {340, 20, 0.5, 360},  {10, 350, 0, 10},  {10, 350, 1, 350}};
    for (const auto& c : cases)
        EXPECT_NEAR(DirectionInterpolate(c.a, c.b, c.frac), c.out, 1e-9)
            << c.a << " -> " << c.b << " at " << c.frac;
}

} // namespace
} // namespace vkt
