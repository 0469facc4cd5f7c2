#include "analysis/constants.h"
#include "analysis/environment.h"
#include "analysis/finite_results.h"
#include "analysis/maximum_wind.h"
#include "analysis/sounding_analysis.h"
#include "analysis/stability_indices.h"
#include "analysis/thermodynamics.h"
#include "analysis/zero_levels.h"
#include "test_soundings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

using test::HasNote;

// A summer sounding: 30 °C at 1000 hPa cooling by the standard 6.5 K/km, moist below.
Sounding SummerSounding() {
    Sounding sounding = test::StandardSounding(100, 20000, std::nullopt);
    for (SoundingLevel& level : sounding.levels) {
        if (level.z <= 11000)
            level.t += 15.0;
        level.td = level.t - (level.z < 2000 ? 3.0 : 15.0);
    }
    return sounding;
}

TEST(AnalyseSounding, OfAWholeSoundingHasEveryValueAndNoNaN) {
    const SoundingAnalysis a = AnalyseSounding(SummerSounding());
    EXPECT_EQ(a.levels, 201);
    EXPECT_NE(a.method.find("Romps"), std::string::npos);
    ASSERT_TRUE(a.surface);
    EXPECT_EQ(a.surface->p, 1013.25);
    for (const ParcelResult* parcel : {&a.surfaceBased, &a.mixedLayer, &a.mostUnstable}) {
        EXPECT_TRUE(parcel->lcl);
        EXPECT_TRUE(parcel->cape);
        EXPECT_TRUE(parcel->cin);
        EXPECT_TRUE(parcel->liftedIndex);
    }
    EXPECT_TRUE(a.showalter);
    EXPECT_TRUE(a.indices.k && a.indices.totalTotals && a.indices.precipitableWater);
    EXPECT_FALSE(a.indices.sweat); // no winds
    EXPECT_FALSE(a.indices.bulkShear06);
    EXPECT_FALSE(GuardDroppedValues(a.notes));
}

TEST(AnalyseSounding, WithoutDewPointsStillGivesTheLevelsOfTemperature) {
    const SoundingAnalysis a = AnalyseSounding(test::StandardSounding(100, 20000, std::nullopt));
    EXPECT_FALSE(a.surfaceBased.lcl);
    EXPECT_FALSE(a.mixedLayer.lcl);
    EXPECT_FALSE(a.mostUnstable.lcl);
    EXPECT_FALSE(a.showalter);
    EXPECT_FALSE(a.indices.k);
    EXPECT_FALSE(a.indices.precipitableWater);
    EXPECT_TRUE(a.indices.verticalTotals);
    EXPECT_TRUE(a.wetBulbZero.empty());
    ASSERT_EQ(a.tropopauses.size(), 1u);
    ASSERT_EQ(a.freezingLevels.size(), 1u);
    EXPECT_NEAR(a.freezingLevels[0], 15.0 / 6.5 * 1000, 1e-6);
    EXPECT_TRUE(HasNote(a.notes, "no dew point at the first level"));
    EXPECT_FALSE(GuardDroppedValues(a.notes));
}

TEST(AnalyseSounding, EndingBelow500HectopascalsHasNoLiftedIndexNorIndices) {
    const SoundingAnalysis a = AnalyseSounding(test::StandardSounding(50, 4000));
    EXPECT_TRUE(a.surfaceBased.lcl);
    EXPECT_FALSE(a.surfaceBased.liftedIndex);
    EXPECT_FALSE(a.showalter);
    EXPECT_FALSE(a.indices.verticalTotals);
    EXPECT_FALSE(a.indices.k);
    EXPECT_TRUE(a.tropopauses.empty());
    EXPECT_TRUE(HasNote(a.notes, "does not reach 500 hPa"));
    EXPECT_TRUE(HasNote(a.notes, "does not span 500 hPa"));
    EXPECT_FALSE(GuardDroppedValues(a.notes));
}

TEST(AnalyseSounding, WithASuperadiabaticSurfaceLayerSaysSo) {
    Sounding sounding = SummerSounding();
    sounding.levels[0].t += 5.0; // 5 K warmer than 100 m above: 56 K/km
    sounding.levels[0].td = sounding.levels[0].t - 8.0;
    const SoundingAnalysis a = AnalyseSounding(sounding);
    EXPECT_TRUE(HasNote(a.notes, "superadiabatic"));
    EXPECT_TRUE(a.surfaceBased.cape);
    EXPECT_FALSE(GuardDroppedValues(a.notes));
}

TEST(AnalyseSounding, OfOneOrNoLevelsGivesNotesOnly) {
    Sounding one;
    one.levels.push_back({1000, 0, 20, 10, 50, {}, {}});
    const SoundingAnalysis a = AnalyseSounding(one);
    ASSERT_TRUE(a.surface);
    EXPECT_FALSE(a.surfaceBased.lcl);
    EXPECT_TRUE(HasNote(a.notes, "fewer than two"));
    const SoundingAnalysis none = AnalyseSounding(Sounding{});
    EXPECT_FALSE(none.surface);
    EXPECT_FALSE(none.notes.empty());
}

TEST(AnalyseSounding, MixedLayerOfAWellMixedLayerIsTheSurfaceParcel) {
    // Constant potential temperature and mixing ratio through the lowest 150 hPa.
    const double theta = 300.0;
    const double w = 0.010;
    Sounding sounding = test::PressureSounding(
        1000, 500, 10,
        [&](double p) {
            return p >= 850 ? DryAdiabatTemperature(theta, p) - ZeroCelsius
                            : -10.0 - (850 - p) * 0.1;
        },
        [&](double p) {
            return std::optional<double>(
                p >= 850 ? DewPointFromVapourPressure(VapourPressureFromMixingRatio(w, p)) : -30.0);
        });
    const SoundingAnalysis a = AnalyseSounding(sounding);
    ASSERT_TRUE(a.mixedLayer.lcl && a.surfaceBased.lcl);
    EXPECT_NEAR(a.mixedLayer.lcl->p, a.surfaceBased.lcl->p, 1e-6);
    EXPECT_NEAR(a.mixedLayer.lcl->t, a.surfaceBased.lcl->t, 1e-6);
}

TEST(AnalyseSounding, MostUnstableParcelStartsAtTheHighestThetaE) {
    Sounding sounding = SummerSounding();
    for (SoundingLevel& level : sounding.levels)
        level.td = level.t - 20.0;
    sounding.levels[10].td = sounding.levels[10].t - 0.5; // 1 km, nearly saturated
    const SoundingAnalysis a = AnalyseSounding(sounding);
    ASSERT_TRUE(a.mostUnstable.lcl && a.surfaceBased.lcl);
    EXPECT_NEAR(a.mostUnstable.path.front().first, sounding.levels[10].p, 1e-9);
    EXPECT_GT(a.mostUnstable.lcl->z, 1000.0);
    EXPECT_LT(a.mostUnstable.lcl->z, 1100.0);
}

struct WindCase {
    const char* name;
    std::vector<double> speeds; // at 400, 350, 300 ... hPa
    std::vector<double> expectedPressures;
};

class MaximumWindCase : public testing::TestWithParam<WindCase> {};

TEST_P(MaximumWindCase, FollowsTheWmoRule) {
    const WindCase c = GetParam();
    Sounding sounding;
    sounding.levels.push_back({600, 4000, -10, {}, {}, 270.0, 60.0}); // below 500 hPa: not taken
    for (std::size_t i = 0; i < c.speeds.size(); ++i)
        sounding.levels.push_back({400.0 - 50.0 * static_cast<double>(i),
                                   7000.0 + 1000.0 * static_cast<double>(i),
                                   -30,
                                   {},
                                   {},
                                   250.0,
                                   c.speeds[i]});
    std::vector<double> pressures;
    for (const MaxWind& wind : FindMaximumWinds(sounding))
        pressures.push_back(wind.p);
    EXPECT_EQ(pressures, c.expectedPressures) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Winds, MaximumWindCase,
    testing::Values(
        WindCase{"just under 30 m/s", {20, 29.9, 25}, {}},
        WindCase{"just over 30 m/s", {20, 30.1, 25}, {350}},
        WindCase{"equal speeds: the lowest", {20, 40, 40, 25}, {350}},
        WindCase{"second maximum 10 m/s above the dip", {20, 50, 30, 40, 20}, {350, 250}},
        WindCase{"second maximum under 10 m/s above the dip", {20, 50, 35, 44, 20}, {350}},
        WindCase{"dip against a farther maximum", {45, 30, 60, 45, 50, 20}, {400, 300}}));

TEST(ZeroLevels, CrossingsLinearInHeightLowestFirstAndATouchIsNone) {
    Sounding sounding;
    const double t[] = {5, -5, 3, 0, 2, -1, 0, -2};
    for (int i = 0; i < 8; ++i)
        sounding.levels.push_back({1000.0 - 50 * i, 500.0 * i, t[i], {}, {}, {}, {}});
    // 5 -> -5 at 250; -5 -> 3 at 500 + 312.5; 3, 0, 2: a touch; 2 -> -1 at 2000 + 333.3;
    // -1, 0, -2: up to zero and back down, a touch.
    const std::vector<double> levels = FreezingLevels(sounding);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_NEAR(levels[0], 250.0, 1e-9);
    EXPECT_NEAR(levels[1], 812.5, 1e-9);
    EXPECT_NEAR(levels[2], 2000 + 1000.0 / 3, 1e-9);
}

TEST(ZeroLevels, WetBulbZeroLiesBelowTheFreezingLevelInDryAir) {
    const Sounding sounding = SummerSounding();
    const std::vector<double> freezing = FreezingLevels(sounding);
    const std::vector<double> wetBulb = WetBulbZeroLevels(sounding);
    ASSERT_EQ(wetBulb.size(), 1u);
    ASSERT_EQ(freezing.size(), 1u);
    EXPECT_LT(wetBulb[0], freezing[0]);
    EXPECT_GT(wetBulb[0], freezing[0] - 1500);
    // Where the crossing lies the wet-bulb temperature is 0 °C between the two levels.
    for (std::size_t i = 0; i + 1 < sounding.levels.size(); ++i) {
        const SoundingLevel& a = sounding.levels[i];
        const SoundingLevel& b = sounding.levels[i + 1];
        if (a.z <= wetBulb[0] && b.z >= wetBulb[0]) {
            EXPECT_GE(*WetBulbTemperature(a.p, a.t + ZeroCelsius, *a.td + ZeroCelsius),
                      ZeroCelsius);
            EXPECT_LE(*WetBulbTemperature(b.p, b.t + ZeroCelsius, *b.td + ZeroCelsius),
                      ZeroCelsius);
        }
    }
}

TEST(Indices, FromTheMandatoryLevels) {
    Sounding sounding;
    // T, Td at 850, 700, 500 hPa: 20/15, 8/2, -12 (Td -30).
    sounding.levels = {{1000, 0, 28, 20, {}, 180, 5},
                       {850, 1500, 20, 15, {}, 200, 15},
                       {700, 3100, 8, 2, {}, 230, 20},
                       {500, 5800, -12, -30, {}, 260, 25},
                       {300, 9500, -40, -55, {}, 270, 35}};
    AnalysisNotes notes;
    const Indices i = ComputeIndices(sounding, EnvironmentOf(sounding), notes);
    EXPECT_NEAR(*i.verticalTotals, 32.0, 1e-9);
    EXPECT_NEAR(*i.crossTotals, 27.0, 1e-9);
    EXPECT_NEAR(*i.totalTotals, 59.0, 1e-9);
    EXPECT_NEAR(*i.k, 32.0 + 15.0 - 6.0, 1e-9);
    const double kt850 = 15 * 3600.0 / 1852;
    const double kt500 = 25 * 3600.0 / 1852;
    const double sweat =
        12 * 15 + 20 * 10 + 2 * kt850 + kt500 + 125 * (std::sin(60 * M_PI / 180) + 0.2);
    EXPECT_NEAR(*i.sweat, sweat, 1e-6);
    EXPECT_TRUE(i.bulkShear06);
    EXPECT_TRUE(notes.empty());
}

TEST(Indices, SweatTermsFollowMillersConditions) {
    // Backing wind (500 left of 850): no shear term; negative Td850 and TT < 49: no terms.
    EXPECT_NEAR(Sweat(-5, 45, 250, 30, 210, 40), 2 * 30 + 40, 1e-9);
    // Wind below 15 kt at 850: no shear term.
    EXPECT_NEAR(Sweat(10, 50, 180, 14, 240, 40), 120 + 20 + 28 + 40, 1e-9);
    EXPECT_NEAR(Sweat(10, 50, 180, 15, 240, 40),
                120 + 20 + 30 + 40 + 125 * (std::sin(M_PI / 3) + 0.2), 1e-9);
}

TEST(Indices, PrecipitableWaterIsTheTrapezoidOfTheMixingRatio) {
    // Constant mixing ratio 10 g/kg from 1000 to 500 hPa: 0.01 * 50000 Pa / (rho_w g).
    Sounding sounding;
    for (double p = 1000; p >= 500; p -= 50)
        sounding.levels.push_back(
            {p,
             (1000 - p) * 10,
             20,
             DewPointFromVapourPressure(VapourPressureFromMixingRatio(0.01, p)),
             {},
             {},
             {}});
    AnalysisNotes notes;
    EXPECT_NEAR(*PrecipitableWater(sounding, notes), 0.01 * 50000 / (WaterDensity * Gravity) * 1000,
                1e-6);
}

TEST(Indices, BulkShearIsTheVectorDifferenceOver6Km) {
    Sounding sounding;
    sounding.levels = {{1000, 100, 20, {}, {}, 180, 10},
                       {700, 3100, 0, {}, {}, 270, 10},
                       {400, 6100, -20, {}, {}, 360, 10},
                       {300, 9000, -40, {}, {}, 360, 30}};
    AnalysisNotes notes;
    // From the south at 10 m/s to from the north at 10 m/s: 20 m/s.
    EXPECT_NEAR(*BulkShear06(EnvironmentOf(sounding), notes), 20.0, 1e-9);
    sounding.levels.pop_back();
    sounding.levels.back().z = 6000; // winds to 5.9 km above the first level only
    EXPECT_FALSE(BulkShear06(EnvironmentOf(sounding), notes));
    EXPECT_TRUE(HasNote(notes, "bulk shear"));
}

} // namespace
} // namespace vkt
