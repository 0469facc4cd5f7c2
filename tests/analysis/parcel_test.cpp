#include "analysis/constants.h"
#include "analysis/parcel.h"
#include "analysis/thermodynamics.h"
#include "test_soundings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vkt {
namespace {

constexpr double SurfaceT = 25.0;  // °C
constexpr double SurfaceTd = 20.0; // °C

const ParcelStart Start{1000.0, 0.0, SurfaceT + ZeroCelsius, SurfaceTd + ZeroCelsius};

// The lifted parcel's virtual temperature at p, K.
double ParcelVirtualTemperature(double p) {
    const Lcl lcl = *LiftingCondensationLevel(Start.p, Start.t, Start.td);
    const double t = *LiftedTemperature(Start, p);
    const double w = p >= lcl.p ? MixingRatio(SaturationVapourPressure(SurfaceTd), Start.p)
                                : SaturationMixingRatio(t, p);
    return VirtualTemperature(t, w);
}

// Levels every 10 hPa from 1000 to 100 hPa, dry above the surface (Tv = T there), their
// temperature the parcel's virtual temperature less the excess asked for: the parcel's
// virtual-temperature excess is that function of pressure exactly.
Sounding SoundingWithExcess(const std::function<double(double)>& excess) {
    return test::PressureSounding(
        1000, 100, 10,
        [&](double p) {
            return p == 1000 ? SurfaceT : ParcelVirtualTemperature(p) - excess(p) - ZeroCelsius;
        },
        [](double p) { return p == 1000 ? std::optional<double>(SurfaceTd) : std::nullopt; });
}

struct Lifted {
    ParcelResult result;
    const AnalysisNotes& notes = result.notes;
};

Lifted Lift(const Sounding& sounding) {
    return {LiftParcel(EnvironmentOf(sounding), Start)};
}

// The area of the triangle of a linear excess changing sign half-way between two levels.
double HalfCrossing(double pBelow, double pAbove) {
    return 0.25 * std::log(pBelow / pAbove);
}

double Rd() {
    return DryAirGasConstant;
}

using test::HasNote;

TEST(Parcel, WarmerAtItsLclHasItsLfcThere) {
    const Lifted lifted = Lift(SoundingWithExcess([](double p) { return p >= 300 ? 1.0 : -1.0; }));
    const ParcelResult& r = lifted.result;
    ASSERT_TRUE(r.lcl && r.lfc && r.el);
    EXPECT_EQ(r.lfc->p, r.lcl->p);
    EXPECT_EQ(r.lfc->z, r.lcl->z);
    EXPECT_EQ(r.lfc->t, r.lcl->t);
    EXPECT_NEAR(r.el->p, std::sqrt(300.0 * 290.0), 0.05);
    const double expected = Rd() * (std::log(r.lcl->p / 300.0) + HalfCrossing(300, 290));
    EXPECT_NEAR(*r.cape, expected, 0.005 * expected);
    EXPECT_EQ(*r.cin, 0.0);
}

TEST(Parcel, CapeCountsEveryWarmerPartBetweenLfcAndTheHighestEl) {
    const auto excess = [](double p) {
        if (p >= 700)
            return 1.0;
        if (p >= 600)
            return -1.0;
        return p >= 300 ? 1.0 : -1.0;
    };
    const Lifted lifted = Lift(SoundingWithExcess(excess));
    const ParcelResult& r = lifted.result;
    ASSERT_TRUE(r.lcl && r.lfc && r.el);
    EXPECT_EQ(r.lfc->p, r.lcl->p);
    EXPECT_NEAR(r.el->p, std::sqrt(300.0 * 290.0), 0.05);
    const double expected =
        Rd() * (std::log(r.lcl->p / 700.0) + HalfCrossing(700, 690) + HalfCrossing(600, 590) +
                std::log(590.0 / 300.0) + HalfCrossing(300, 290));
    EXPECT_NEAR(*r.cape, expected, 0.005 * expected);
    EXPECT_EQ(*r.cin, 0.0);
}

TEST(Parcel, ColderBelowItsLfcGivesCinUpToTheCrossing) {
    const auto excess = [](double p) {
        if (p >= 800)
            return -1.0;
        return p >= 300 ? 1.0 : -1.0;
    };
    const Lifted lifted = Lift(SoundingWithExcess(excess));
    const ParcelResult& r = lifted.result;
    ASSERT_TRUE(r.lcl && r.lfc && r.el);
    EXPECT_NEAR(r.lfc->p, std::sqrt(800.0 * 790.0), 0.05);
    EXPECT_GT(r.lfc->z, r.lcl->z);
    const double cape =
        Rd() * (HalfCrossing(800, 790) + std::log(790.0 / 300.0) + HalfCrossing(300, 290));
    const double cin =
        -Rd() * (0.5 * std::log(1000.0 / 990.0) + std::log(990.0 / 800.0) + HalfCrossing(800, 790));
    EXPECT_NEAR(*r.cape, cape, 0.005 * cape);
    EXPECT_NEAR(*r.cin, cin, -0.005 * cin);
    // The lifted index compares temperatures, not virtual temperatures.
    const double t500 = *LiftedTemperature(Start, 500);
    EXPECT_NEAR(*r.liftedIndex, ParcelVirtualTemperature(500) - 1.0 - t500, 0.02);
}

TEST(Parcel, NeverWarmerHasNoLfcAndNoEnergy) {
    const Lifted lifted = Lift(SoundingWithExcess([](double) { return -1.0; }));
    const ParcelResult& r = lifted.result;
    EXPECT_TRUE(r.lcl);
    EXPECT_FALSE(r.lfc);
    EXPECT_FALSE(r.el);
    EXPECT_EQ(*r.cape, 0.0);
    EXPECT_EQ(*r.cin, 0.0);
    EXPECT_TRUE(HasNote(lifted.notes, "no LFC"));
}

TEST(Parcel, StillWarmerAtTheTopHasNoElAndCapeToTheTop) {
    const Lifted lifted = Lift(SoundingWithExcess([](double) { return 1.0; }));
    const ParcelResult& r = lifted.result;
    ASSERT_TRUE(r.lfc);
    EXPECT_FALSE(r.el);
    const double expected = Rd() * std::log(r.lcl->p / 100.0);
    EXPECT_NEAR(*r.cape, expected, 0.005 * expected);
    EXPECT_TRUE(HasNote(lifted.notes, "no EL"));
}

TEST(Parcel, EndingBelowItsLclHasNoLfcCapeOrCin) {
    const Sounding sounding = test::PressureSounding(
        1000, 960, 10, [](double p) { return SurfaceT - (1000 - p) * 0.1; },
        [](double) { return std::optional<double>(SurfaceTd - 10); });
    const ParcelStart dry{1000, 0, SurfaceT + ZeroCelsius, SurfaceTd - 10 + ZeroCelsius};
    const ParcelResult r = LiftParcel(EnvironmentOf(sounding), dry);
    const AnalysisNotes& notes = r.notes;
    EXPECT_TRUE(r.lcl);
    EXPECT_FALSE(r.cape);
    EXPECT_FALSE(r.cin);
    EXPECT_FALSE(r.liftedIndex);
    EXPECT_TRUE(HasNote(notes, "below the LCL"));
    EXPECT_TRUE(HasNote(notes, "does not reach 500 hPa"));
}

TEST(Parcel, LclLiesRompsHeightAboveTheParcelsLevel) {
    const Lifted lifted = Lift(SoundingWithExcess([](double) { return 1.0; }));
    const Lcl lcl = *LiftingCondensationLevel(Start.p, Start.t, Start.td);
    EXPECT_EQ(lifted.result.lcl->z, Start.z + lcl.heightAboveParcel);
    EXPECT_EQ(lifted.result.lcl->p, lcl.p);
    EXPECT_NEAR(lifted.result.lcl->t, lcl.t - ZeroCelsius, 1e-12);
    // The path starts at the parcel's level, passes the LCL and ends at the top.
    ASSERT_FALSE(lifted.result.path.empty());
    EXPECT_NEAR(lifted.result.path.front().first, 1000.0, 1e-9);
    EXPECT_NEAR(lifted.result.path.front().second, SurfaceT, 1e-9);
    EXPECT_NEAR(lifted.result.path.back().first, 100.0, 1e-9);
}

TEST(Parcel, PathOnDenseAndSparseLevelsFollowsTheDirectLiftWithinFiveHundredthsOfAKelvin) {
    for (double step : {0.25, 3.0, 25.0}) {
        const Sounding sounding = test::PressureSounding(
            1000, 50, step, [](double p) { return SurfaceT - (1000 - p) * 0.08; },
            [](double p) { return std::optional<double>(SurfaceTd - (1000 - p) * 0.1); });
        const ParcelResult r = LiftParcel(EnvironmentOf(sounding), Start);
        ASSERT_GT(r.path.size(), 10u) << step;
        for (const auto& [p, t] : r.path)
            ASSERT_NEAR(t, *LiftedTemperature(Start, p) - ZeroCelsius, 0.05) << step << " " << p;
    }
}

} // namespace
} // namespace vkt
