#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

// Romps' own constant set (Romps 2017, section 2 and his published lcl.py).
RompsConstants RompsOwnConstants() {
    return {287.04, 461.0, 719.0, 1418.0, 4119.0, 2.3740e6, 273.16, 9.81};
}

// His saturation vapour pressure over liquid, Pa -> hPa, to form e from RH.
double RompsSaturationPressure(double t) {
    const RompsConstants c = RompsOwnConstants();
    const double cpv = c.cvv + c.rv;
    return 611.65 / 100.0 * std::pow(t / c.ttrip, (cpv - c.cvl) / c.rv) *
           std::exp((c.e0v - (c.cvv - c.cvl) * c.ttrip) / c.rv * (1.0 / c.ttrip - 1.0 / t));
}

struct RompsCase {
    double t;
    double expectedHeight;
};

class RompsReference : public testing::TestWithParam<RompsCase> {};

TEST_P(RompsReference, MeetsHisPublishedHeightToOnePartInABillion) {
    const RompsCase c = GetParam();
    const double e = 0.5 * RompsSaturationPressure(c.t);
    const auto lcl = RompsLcl(1000.0, c.t, e, 0.5, RompsOwnConstants());
    ASSERT_TRUE(lcl);
    EXPECT_NEAR(lcl->height, c.expectedHeight, c.expectedHeight * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Romps2017, RompsReference,
                         testing::Values(RompsCase{300.0, 1433.844139279},
                                         RompsCase{200.0, 542.8017712435}));

TEST(RompsLcl, SaturatedAirCondensesAtItsOwnLevel) {
    const auto lcl = RompsLcl(1000.0, 290.0, 19.0, 1.0, OurRompsConstants());
    ASSERT_TRUE(lcl);
    EXPECT_NEAR(lcl->t, 290.0, 1e-9);
    EXPECT_NEAR(lcl->height, 0.0, 1e-6);
}

TEST(RompsLcl, DryAirRisesByTheDryAdiabatToAbsoluteZero) {
    const auto lcl = RompsLcl(1000.0, 290.0, 0.0, 0.0, OurRompsConstants());
    ASSERT_TRUE(lcl);
    EXPECT_NEAR(lcl->height, DryAirHeatCapacity * 290.0 / Gravity, 1e-6);
}

TEST(LiftingCondensationLevel, PressureFollowsTheDryAdiabatToTheLclTemperature) {
    const auto lcl = LiftingCondensationLevel(1000.0, 300.0, 290.0);
    ASSERT_TRUE(lcl);
    EXPECT_NEAR(lcl->p, 1000.0 * std::pow(lcl->t / 300.0, 1.0 / Kappa), 1e-9);
    // Espy's rule of thumb: about 125 m per kelvin of dew-point depression.
    EXPECT_NEAR(lcl->heightAboveParcel, 1250.0, 60.0);
    EXPECT_LT(lcl->t, 290.0);
    EXPECT_GT(lcl->t, 286.0);
}

TEST(SaturationVapourPressure, MeetsBoltonsTable) {
    const double t[] = {5.0, 10.0, 18.0, 25.0};
    const double expected[] = {8.72, 12.27, 20.63, 31.67};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(SaturationVapourPressure(t[i]), expected[i], 0.005) << t[i];
}

TEST(PotentialTemperature, MeetsTheReferenceValue) {
    EXPECT_NEAR(PotentialTemperature(293.0, 800.0), 312.2886, 0.00005);
    EXPECT_NEAR(DryAdiabatTemperature(312.2886, 800.0), 293.0, 0.0001);
}

TEST(EquivalentPotentialTemperature, MeetsBoltonEquation39) {
    EXPECT_NEAR(EquivalentPotentialTemperature(1000.0, 293.0, 280.0), 311.186, 0.001);
}

TEST(RelativeHumidity, MeetsTheReferenceValue) {
    EXPECT_NEAR(RelativeHumidity(25.0, 15.0), 53.80, 0.005);
}

TEST(VirtualTemperature, MeetsTheReferenceValue) {
    EXPECT_NEAR(VirtualTemperature(288.0, 0.0016), 288.2796, 0.00005);
}

TEST(MixingRatio, RoundTripsThroughTheVapourPressure) {
    const double w = MixingRatio(12.0, 850.0);
    EXPECT_NEAR(w, Epsilon * 12.0 / 838.0, 1e-12);
    EXPECT_NEAR(VapourPressureFromMixingRatio(w, 850.0), 12.0, 1e-9);
    EXPECT_TRUE(std::isfinite(MixingRatio(900.0, 850.0))); // steam: capped, never infinite
}

struct HumidityCase {
    double rh;
    bool hasDewPoint;
    double expectedRh; // the humidity the dew point stands for
};

class DewPointFromHumidityCase : public testing::TestWithParam<HumidityCase> {};

TEST_P(DewPointFromHumidityCase, FollowsTheClippingRule) {
    const HumidityCase c = GetParam();
    const auto td = DewPointFromHumidity(20.0, c.rh);
    ASSERT_EQ(td.has_value(), c.hasDewPoint) << c.rh;
    if (td) {
        EXPECT_NEAR(RelativeHumidity(20.0, *td), c.expectedRh, 1e-9) << c.rh;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Humidities, DewPointFromHumidityCase,
    testing::Values(HumidityCase{50.0, true, 50.0}, HumidityCase{100.0, true, 100.0},
                    HumidityCase{103.0, true, 100.0}, HumidityCase{105.0, true, 100.0},
                    HumidityCase{105.5, false, 0.0}, HumidityCase{0.0, false, 0.0},
                    HumidityCase{-999.0, false, 0.0}, HumidityCase{NAN, false, 0.0}));

TEST(MoistAdiabat, MeetsTheReferenceTemperatures) {
    const double start = ZeroCelsius + 19.85;
    const double p[] = {800.0, 600.0, 500.0, 400.0};
    const double expected[] = {284.64, 272.81, 264.42, 252.91};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(MoistAdiabatTemperature(1000.0, start, p[i]), expected[i], 0.1) << p[i];
}

TEST(MoistAdiabat, HalvingTheStepChangesNoTemperatureByMoreThanFiveHundredthsOfAKelvin) {
    for (double t0 : {250.0, 280.0, 300.0, 310.0})
        for (double p : {900.0, 700.0, 500.0, 300.0, 100.0, 20.0})
            EXPECT_NEAR(MoistAdiabatTemperature(1000.0, t0, p, MoistAdiabatStep),
                        MoistAdiabatTemperature(1000.0, t0, p, MoistAdiabatStep / 2), 0.05)
                << t0 << " K to " << p << " hPa";
}

TEST(MoistAdiabat, DescendsBackToWhereItStarted) {
    const double up = MoistAdiabatTemperature(950.0, 295.0, 300.0);
    EXPECT_NEAR(MoistAdiabatTemperature(300.0, up, 950.0), 295.0, 1e-3);
}

TEST(WetBulbTemperature, LiesBetweenDewPointAndTemperature) {
    const auto tw = WetBulbTemperature(1000.0, 300.0, 290.0);
    ASSERT_TRUE(tw);
    EXPECT_GT(*tw, 290.0);
    EXPECT_LT(*tw, 300.0);
    // The psychrometric formula gives 20.2 °C; the adiabatic wet bulb lies a little lower.
    EXPECT_NEAR(*tw, ZeroCelsius + 20.0, 0.3);
    EXPECT_NEAR(*WetBulbTemperature(900.0, 280.0, 280.0), 280.0, 1e-6); // saturated air
}

} // namespace
} // namespace vkt
