#include "archive/standard_surfaces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

SoundingLevel Level(double p, double z, double t, std::optional<double> td = {},
                    std::optional<double> dir = {}, std::optional<double> speed = {}) {
    SoundingLevel level;
    level.p = p;
    level.z = z;
    level.t = t;
    level.td = td;
    level.rh = td ? std::optional(50.0) : std::nullopt;
    level.dir = dir;
    level.speed = speed;
    return level;
}

std::size_t SurfaceIndex(double p) {
    for (std::size_t i = 0; i < StandardSurfaceCount; ++i)
        if (StandardPressures[i] == p)
            return i;
    throw std::invalid_argument("not a standard surface");
}

// Levels at 990, 850 (exact), 700 and 400 hPa; dew points at 990 and 400 only.
Sounding FlightTo400() {
    return {{Level(990, 100, 20, 10, 270, 10), Level(850, 1500, 10, {}, 270, 20),
             Level(700, 3000, 0), Level(400, 7200, -30, -40, 180, 30)},
            {}};
}

double Share(double p, double below, double above) {
    return std::log(p / below) / std::log(above / below);
}

TEST(StandardSurfaces, TakeTheLevelAtThatPressureElseInterpolateInLogPressure) {
    const StandardSurfaceValues values = StandardSurfaceValuesOf(FlightTo400());
    const auto& at850 = values[SurfaceIndex(850)];
    ASSERT_TRUE(at850);
    EXPECT_EQ(at850->z, 1500);
    EXPECT_EQ(at850->t, 10);
    EXPECT_DOUBLE_EQ(*at850->speed, 20);
    EXPECT_NEAR(*at850->u, 20, 1e-9) << "a wind from the west blows towards the east";
    EXPECT_NEAR(*at850->v, 0, 1e-9);

    const auto& at500 = values[SurfaceIndex(500)];
    ASSERT_TRUE(at500);
    const double share = Share(500, 700, 400);
    EXPECT_EQ(at500->z, std::round(3000 + share * 4200));
    EXPECT_DOUBLE_EQ(at500->t, std::round((0 - 30 * share) * 10) / 10);
    // The wind between the nearest levels that have one, 850 and 400 hPa.
    const double windShare = Share(500, 850, 400);
    EXPECT_DOUBLE_EQ(*at500->u, std::round(20 * (1 - windShare) * 10) / 10);
    EXPECT_DOUBLE_EQ(*at500->v, std::round(30 * windShare * 10) / 10);

    // The dew point between the nearest levels that have one, 990 and 400 hPa.
    const double dewShare = Share(925, 990, 400);
    ASSERT_TRUE(values[SurfaceIndex(925)]->td);
    EXPECT_DOUBLE_EQ(*values[SurfaceIndex(925)]->td, std::round((10 - 50 * dewShare) * 10) / 10);
}

TEST(StandardSurfaces, NoneOutsideTheFlightsPressures) {
    const StandardSurfaceValues values = StandardSurfaceValuesOf(FlightTo400());
    EXPECT_FALSE(values[SurfaceIndex(1000)]) << "below the first level";
    EXPECT_TRUE(values[SurfaceIndex(400)]) << "the top level itself";
    for (double p : {300.0, 100.0, 10.0})
        EXPECT_FALSE(values[SurfaceIndex(p)]) << p << " hPa lies above the top";
    for (const auto& surface : StandardSurfaceValuesOf(Sounding{}))
        EXPECT_FALSE(surface);
}

TEST(StandardSurfaces, RoundToTheResolutionOfTheProcessedLevels) {
    const Sounding sounding{{Level(1000, 100.4, 15.04, 10.06, 90, 7.26), Level(900, 990, 8)}, {}};
    const StandardSurfaceValues values = StandardSurfaceValuesOf(sounding);
    const auto& at1000 = values[SurfaceIndex(1000)];
    ASSERT_TRUE(at1000);
    EXPECT_EQ(at1000->z, 100);
    EXPECT_EQ(at1000->t, 15.0);
    EXPECT_EQ(*at1000->td, 10.1);
    EXPECT_EQ(*at1000->speed, 7.3);
    EXPECT_EQ(*at1000->u, -7.3) << "an east wind blows towards the west";
}

} // namespace
} // namespace vkt
