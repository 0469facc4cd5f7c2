#include "diagram/buoyancy_areas.h"
#include "diagram/profile_lookup.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

// An environment of dry air cooling upward in pressure steps, and a dry parcel path (so
// that both virtual temperatures are the temperatures themselves) that is colder near the ground,
// warmer from 800 to 300 hPa and colder again above: one CIN and one CAPE area.
Sounding Environment() {
    Sounding sounding;
    for (double p = 1000; p >= 150; p -= 50)
        sounding.levels.push_back({p, 0, 20 - 60 * std::log(1000 / p), std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt});
    sounding.levels.front().td = 10.0;
    return sounding;
}

LiftedParcel Parcel(const Sounding& environment) {
    LiftedParcel parcel;
    for (const SoundingLevel& level : environment.levels) {
        // Warmer by up to 2 K between 800 and 300 hPa, colder outside.
        const double x = std::log(800 / level.p) / std::log(800.0 / 300);
        const double excess = -8 * x * (x - 1);
        parcel.path.push_back({level.p, level.t + excess});
    }
    parcel.mixingRatio = 0.0;
    parcel.lfcPressure = 800;
    parcel.elPressure = 300;
    return parcel;
}

TEST(BuoyancyAreas, CapeLiesBetweenParcelAndProfileFromLfcToElAndCinBelowTheLfc) {
    const Sounding environment = Environment();
    const LiftedParcel parcel = Parcel(environment);
    const auto areas = BuoyancyAreas(environment, parcel);
    ASSERT_FALSE(areas.empty());
    const ProfileLookup lookup(environment);
    bool sawCape = false;
    bool sawCin = false;
    for (const BuoyancyArea& area : areas) {
        (area.positive ? sawCape : sawCin) = true;
        for (const PressureTemperature& vertex : area.outline) {
            if (area.positive) {
                EXPECT_LE(vertex.p, 800 + 1);
                EXPECT_GE(vertex.p, 300 - 1);
            } else {
                EXPECT_GE(vertex.p, 800 - 1);
            }
            // Every vertex lies on or between the two virtual-temperature profiles.
            const double env = *lookup.Temperature(vertex.p);
            double tdVirtual = env;
            if (const auto td = lookup.DewPoint(vertex.p))
                tdVirtual =
                    VirtualTemperature(env + ZeroCelsius,
                                       MixingRatio(SaturationVapourPressure(*td), vertex.p)) -
                    ZeroCelsius;
            double pathT = 0;
            for (std::size_t i = 1; i < parcel.path.size(); ++i)
                if (vertex.p <= parcel.path[i - 1].first && vertex.p >= parcel.path[i].first) {
                    const auto [p1, t1] = parcel.path[i - 1];
                    const auto [p2, t2] = parcel.path[i];
                    pathT = t1 + (t2 - t1) * std::log(p1 / vertex.p) / std::log(p1 / p2);
                }
            const double parcelVirtual = ParcelVirtualTemperature(parcel, vertex.p, pathT);
            const double low = std::min(tdVirtual, parcelVirtual);
            const double high = std::max(tdVirtual, parcelVirtual);
            EXPECT_GE(vertex.t, low - 1e-3) << vertex.p;
            EXPECT_LE(vertex.t, high + 1e-3) << vertex.p;
            if (area.positive)
                EXPECT_GE(parcelVirtual, tdVirtual - 1e-3) << vertex.p;
            else
                EXPECT_LE(parcelVirtual, tdVirtual + 1e-3) << vertex.p;
        }
    }
    EXPECT_TRUE(sawCape);
    EXPECT_TRUE(sawCin);
}

TEST(BuoyancyAreas, NoLfcShadesNothing) {
    const Sounding environment = Environment();
    LiftedParcel parcel = Parcel(environment);
    parcel.lfcPressure.reset();
    EXPECT_TRUE(BuoyancyAreas(environment, parcel).empty());
}

TEST(BuoyancyAreas, WithoutElTheCapeAreaReachesTheTop) {
    const Sounding environment = Environment();
    LiftedParcel parcel = Parcel(environment);
    for (auto& [p, t] : parcel.path)
        if (p < 800)
            t += 10; // warmer all the way up
    parcel.elPressure.reset();
    double highest = 1000;
    for (const BuoyancyArea& area : BuoyancyAreas(environment, parcel))
        if (area.positive)
            for (const PressureTemperature& vertex : area.outline)
                highest = std::min(highest, vertex.p);
    EXPECT_NEAR(highest, 150, 1e-9);
}

} // namespace
} // namespace vkt
