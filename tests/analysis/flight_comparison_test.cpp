#include "analysis/flight_comparison.h"
#include "test_soundings.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

// Levels every 100 m from bottom to top of the standard atmosphere, 50 % humidity, wind
// from dir at speed.
Sounding Flight(double bottom, double top, double dir, double speed) {
    Sounding sounding;
    for (double z = bottom; z <= top + 1e-6; z += 100) {
        const test::StandardState state = test::StandardAtmosphere(z);
        sounding.levels.push_back({state.p, z, state.t, state.t - 10, 50.0, dir, speed});
    }
    return sounding;
}

TEST(CompareFlights, GivesMeanAndPopulationDeviationPerLayer) {
    const Sounding primary = Flight(0, 3000, 350, 10);
    Sounding secondary = Flight(0, 2000, 10, 12);
    for (std::size_t i = 0; i < secondary.levels.size(); ++i) {
        secondary.levels[i].t += i % 2 == 0 ? 0.5 : -0.5;
        *secondary.levels[i].rh += 2.0;
    }
    const FlightComparison c = CompareFlights(primary, secondary);
    EXPECT_EQ(c.pairs.size(), 21u); // 0 to 2000 m: the secondary's range only
    ASSERT_EQ(c.heightLayers.size(), 3u);
    const LayerStatistics& first = c.heightLayers[0];
    EXPECT_EQ(first.label, "0-1 km");
    EXPECT_EQ(first.n, 10);
    EXPECT_NEAR(*first.dT.mean, 0.0, 1e-9);
    EXPECT_NEAR(*first.dT.std, 0.5, 1e-9);
    EXPECT_NEAR(*first.dRH.mean, 2.0, 1e-9);
    EXPECT_NEAR(*first.dRH.std, 0.0, 1e-9);
    EXPECT_NEAR(*first.dSpeed.mean, 2.0, 1e-9);
    EXPECT_NEAR(*first.dDir.mean, 20.0, 1e-9); // 350° to 10°: +20, not -340
    EXPECT_EQ(c.heightLayers[1].n, 10);
    EXPECT_EQ(c.heightLayers[2].n, 1); // 2000 m: a layer includes its bottom only
    EXPECT_EQ(c.heightLayers[2].label, "2-3 km");
    EXPECT_EQ(c.heightLayers[2].bottom, 2000.0);
    EXPECT_EQ(c.heightLayers[2].top, 3000.0);
    ASSERT_EQ(c.pressureLayers.size(), 8u);
    EXPECT_EQ(c.pressureLayers[0].label, "surface-850");
    EXPECT_EQ(c.pressureLayers[0].bottom, 1013.25);
    EXPECT_EQ(c.pressureLayers[0].n, 15); // 0 to 1400 m; 850 hPa lies at 1457 m
    EXPECT_EQ(c.pressureLayers[1].label, "850-700");
    EXPECT_EQ(c.pressureLayers[1].n, 6);
    EXPECT_EQ(c.pressureLayers[2].n, 0);
    EXPECT_FALSE(c.pressureLayers[2].dT.mean);
}

TEST(CompareFlights, InterpolatesTheSecondaryInHeightWithinItsRange) {
    const Sounding primary = Flight(0, 2000, 90, 10);
    Sounding secondary = Flight(50, 3050, 90, 10);
    for (SoundingLevel& level : secondary.levels)
        level.t += 1.0;
    const FlightComparison c = CompareFlights(primary, secondary);
    ASSERT_EQ(c.pairs.size(), 20u); // 100 to 2000 m; 0 m lies below the secondary
    for (const LevelDifference& pair : c.pairs) {
        EXPECT_NEAR(*pair.dT, 1.0, 1e-9) << pair.z; // the lapse rate is linear: exact
        EXPECT_NEAR(*pair.dSpeed, 0.0, 1e-9) << pair.z;
    }
}

TEST(CompareFlights, OfFlightsWithoutCommonHeightsHasEmptyLayersAndANote) {
    const FlightComparison c = CompareFlights(Flight(0, 1000, 90, 10), Flight(5000, 6000, 90, 10));
    EXPECT_TRUE(c.pairs.empty());
    EXPECT_TRUE(c.heightLayers.empty());
    EXPECT_FALSE(c.notes.empty());
}

} // namespace
} // namespace vkt
