#include "analysis/column.h"
#include "analysis/sounding_analysis.h"
#include "analysis/tropopause.h"
#include "test_soundings.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

using test::StandardSounding;

TEST(StandardAtmosphere, GivesTheStandardHeightsOfTheMandatoryLevels) {
    const Sounding sounding = StandardSounding(10, 32000);
    const Column z = ColumnInLogPressure(sounding.levels, HeightOf);
    const double p[] = {850, 500, 200, 100};
    const double expected[] = {1457.3, 5574.4, 11784.0, 16179.7};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(*z.At(LogPressureCoordinate(p[i])), expected[i], 0.05) << p[i];
}

TEST(Tropopause, OfTheStandardAtmosphereLiesAt11KmAndHasNoSecond) {
    for (double step : {10.0, 100.0, 250.0, 500.0}) {
        const auto tropopauses = FindTropopauses(StandardSounding(step, 32000));
        ASSERT_EQ(tropopauses.size(), 1u) << step;
        EXPECT_NEAR(tropopauses[0].z, 11000, 1e-6) << step;
        EXPECT_NEAR(tropopauses[0].p, 226.32, 0.005) << step;
        EXPECT_NEAR(tropopauses[0].t, -56.5, 1e-9) << step;
    }
}

// A lapse rate of 6.5 K/km to 11 km, isothermal to 13 km, 5 K/km again to 16 km, then
// isothermal: a second tropopause at 16 km.
Sounding TwoTropopauses() {
    Sounding sounding = StandardSounding(100, 20000);
    for (SoundingLevel& level : sounding.levels) {
        if (level.z > 13000)
            level.t = -56.5 - 5.0 * (std::min(level.z, 16000.0) - 13000) / 1000;
    }
    return sounding;
}

TEST(Tropopause, ASecondFollowsALayerOfRenewedLapse) {
    const auto tropopauses = FindTropopauses(TwoTropopauses());
    ASSERT_EQ(tropopauses.size(), 2u);
    EXPECT_NEAR(tropopauses[0].z, 11000, 1e-6);
    EXPECT_NEAR(tropopauses[1].z, 16000, 1e-6);
    EXPECT_NEAR(tropopauses[1].t, -71.5, 1e-9);
}

TEST(Tropopause, NeedsTheShallowLapseToHoldFor2Km) {
    // Isothermal only 500 m above 11 km before 6.5 K/km resume: the mean lapse rate to
    // 13 km is 4.9 K/km, so 11 km is no tropopause; nothing above is either.
    Sounding sounding = StandardSounding(100, 20000);
    for (SoundingLevel& level : sounding.levels)
        if (level.z > 11500)
            level.t = -56.5 - 6.5 * (level.z - 11500) / 1000;
    EXPECT_TRUE(FindTropopauses(sounding).empty());
}

TEST(Tropopause, IsSoughtOnlyAbove500Hectopascals) {
    // An inversion at 1 km does not count, however deep.
    Sounding sounding = StandardSounding(100, 16000);
    for (SoundingLevel& level : sounding.levels)
        if (level.z <= 3000)
            level.t = 15.0;
    const auto tropopauses = FindTropopauses(sounding);
    ASSERT_FALSE(tropopauses.empty());
    EXPECT_NEAR(tropopauses[0].z, 11000, 1e-6);
}

} // namespace
} // namespace vkt
