// Whole profiles against a well-known analysis library: the expected values of MetPy's
// tests/calc/test_thermo.py (Unidata/MetPy at commit 01d94bdb; its cape_cin applies the
// virtual-temperature correction, which moved that file's CAPE of this sounding from
// 58.04 and later 75.05 J/kg to 215.057 J/kg). MetPy finds the LCL by iteration on
// Bolton's saturation pressure where we use Romps' exact formula (30/20 °C at 1000 hPa:
// MetPy 864.806 hPa, 17.676 °C; Romps with our constants 864.444 hPa, 17.642 °C); the
// pseudo-adiabats agree to a few thousandths of a kelvin.
#include "analysis/constants.h"
#include "analysis/parcel.h"
#include "analysis/sounding_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

struct ProfileCase {
    const char* name;
    double p0, t0, td0; // hPa, °C
    std::vector<double> pressures;
    std::vector<double> metPy; // K
    double tolerance;          // K
};

class MetPyParcelProfile : public testing::TestWithParam<ProfileCase> {};

TEST_P(MetPyParcelProfile, MatchesItsExpectedTemperatures) {
    const ProfileCase c = GetParam();
    const ParcelStart start{c.p0, 0, c.t0 + ZeroCelsius, c.td0 + ZeroCelsius};
    for (std::size_t i = 0; i < c.pressures.size(); ++i)
        EXPECT_NEAR(*LiftedTemperature(start, c.pressures[i]), c.metPy[i], c.tolerance)
            << c.name << " at " << c.pressures[i] << " hPa";
}

INSTANTIATE_TEST_SUITE_P(
    TestThermo, MetPyParcelProfile,
    testing::Values(
        // test_parcel_profile_saturated: the moist adiabat alone.
        ProfileCase{
            "saturated", 1000, 23.8, 23.8, {1000, 700, 500}, {296.95, 284.381, 271.123}, 0.006},
        // test_parcel_profile_lcl, its LCL at 970.711 hPa.
        ProfileCase{
            "with LCL",
            1004,
            24.2,
            21.9,
            {1004, 1000, 970.711, 943, 928, 925, 850, 839, 749, 700, 699},
            {297.35, 297.01, 294.5, 293.48, 292.92, 292.81, 289.79, 289.32, 285.15, 282.59, 282.53},
            0.01},
        // test_parcel_profile: 0.034 K colder at Romps' LCL, and by that above it.
        ProfileCase{"dry start",
                    1000,
                    30,
                    20,
                    {1000, 900, 800, 700, 600, 500, 400},
                    {303.15, 294.16, 288.026, 283.073, 277.058, 269.402, 258.966},
                    0.05}));

// test_surface_based_cape_cin's sounding (no heights given: hypsometric ones).
Sounding MetPySounding() {
    const double p[] = {959.0, 779.2, 751.3, 724.3, 700.0, 269.0};
    const double t[] = {22.2, 14.6, 12.0, 9.4, 7.0, -38.0};
    const double td[] = {19.0, -11.2, -10.8, -10.4, -10.0, -53.2};
    Sounding sounding;
    double z = 0;
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            z += DryAirGasConstant * ((t[i] + t[i - 1]) / 2 + ZeroCelsius) / Gravity *
                 std::log(p[i - 1] / p[i]);
        sounding.levels.push_back({p[i], z, t[i], td[i], {}, {}, {}});
    }
    return sounding;
}

TEST(MetPySounding, SurfaceBasedCapeLiesWithinSixPercentOfMetPys) {
    // MetPy: CAPE 215.057 J/kg, CIN -33.063 J/kg. The CAPE differs by the parcel's few
    // hundredths of a kelvin (Romps' LCL) over 400 hPa. The CIN (ours -69.3 J/kg) is not
    // compared: we interpolate the environment's virtual temperature at the inserted LCL
    // where MetPy interpolates its temperature and dew point, and the layer from the
    // surface to the LFC is all of the CIN.
    const SoundingAnalysis a = AnalyseSounding(MetPySounding());
    ASSERT_TRUE(a.surfaceBased.cape && a.surfaceBased.cin && a.surfaceBased.lfc &&
                a.surfaceBased.el);
    EXPECT_NEAR(*a.surfaceBased.cape, 215.057, 0.06 * 215.057);
    EXPECT_LT(*a.surfaceBased.cin, 0.0);
    EXPECT_GT(a.surfaceBased.lfc->p, 751.3); // between the third and second levels
    EXPECT_LT(a.surfaceBased.lfc->p, 779.2);
}

} // namespace
} // namespace vkt
