// The parcel the operator chooses goes through the lift of the standard parcels: from the
// first level it is the surface-based parcel, from a level in the middle the parcel of
// that level's values, between levels the values interpolated in ln p.
#include "analysis/chosen_parcel.h"
#include "analysis/constants.h"
#include "analysis/sounding_analysis.h"
#include "test_soundings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

// Warm and moist below, a conditionally unstable lapse rate above: a parcel with CAPE.
Sounding SummerSounding() {
    return test::PressureSounding(
        1000, 100, 25, [](double p) { return 30 - 75 * std::log(1000 / p); },
        [](double p) { return std::optional<double>(22 - 90 * std::log(1000 / p)); });
}

void ExpectSameLift(const ParcelResult& chosen, const ParcelResult& expected) {
    ASSERT_EQ(chosen.cape.has_value(), expected.cape.has_value());
    if (expected.cape) {
        EXPECT_DOUBLE_EQ(*chosen.cape, *expected.cape);
    }
    ASSERT_EQ(chosen.lcl.has_value(), expected.lcl.has_value());
    if (expected.lcl) {
        EXPECT_DOUBLE_EQ(chosen.lcl->p, expected.lcl->p);
    }
    ASSERT_EQ(chosen.path.size(), expected.path.size());
}

TEST(ChosenParcel, FromTheFirstLevelItIsTheSurfaceBasedParcel) {
    const Sounding sounding = SummerSounding();
    const SoundingAnalysis analysis = AnalyseSounding(sounding);
    ASSERT_TRUE(analysis.surfaceBased.cape && *analysis.surfaceBased.cape > 0);
    ExpectSameLift(LiftChosenParcel(sounding, sounding.levels.front().p), analysis.surfaceBased);
}

TEST(ChosenParcel, FromALevelInTheMiddleItStartsWithThatLevelsValues) {
    const Sounding sounding = SummerSounding();
    const SoundingLevel& level = sounding.levels[4]; // 900 hPa
    const Environment environment = EnvironmentOf(sounding);
    const ParcelStart start{level.p, level.z, level.t + ZeroCelsius, *level.td + ZeroCelsius};
    ExpectSameLift(LiftChosenParcel(sounding, level.p), LiftParcel(environment, start));
    ASSERT_FALSE(LiftChosenParcel(sounding, level.p).path.empty());
    EXPECT_NEAR(LiftChosenParcel(sounding, level.p).path.front().first, level.p, 1e-9);
}

TEST(ChosenParcel, BetweenLevelsTheStartIsInterpolatedInLogPressure) {
    const Sounding sounding = SummerSounding();
    const double p = std::sqrt(1000.0 * 975.0); // halfway in ln p
    const std::optional<ParcelStart> start = ChosenParcelStart(EnvironmentOf(sounding), p);
    ASSERT_TRUE(start);
    const SoundingLevel& a = sounding.levels[0];
    const SoundingLevel& b = sounding.levels[1];
    EXPECT_NEAR(start->t - ZeroCelsius, (a.t + b.t) / 2, 1e-9);
    EXPECT_NEAR(start->td - ZeroCelsius, (*a.td + *b.td) / 2, 1e-9);
    EXPECT_NEAR(start->z, (a.z + b.z) / 2, 1e-9);
}

TEST(ChosenParcel, WhereItCannotStartTheResultSaysWhy) {
    const Sounding moist = SummerSounding();
    Sounding dryAloft = moist;
    for (SoundingLevel& level : dryAloft.levels)
        if (level.p < 800)
            level.td.reset();
    const struct {
        const char* name;
        const Sounding& sounding;
        double p;
    } cases[] = {{"below the first level", moist, 1040},
                 {"above the top", moist, 50},
                 {"no dew point there", dryAloft, 600},
                 {"not a pressure", moist, std::nan("")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParcelResult result = LiftChosenParcel(c.sounding, c.p);
        EXPECT_FALSE(result.lcl || result.cape || result.cin);
        EXPECT_TRUE(result.path.empty());
        EXPECT_TRUE(test::HasNote(result.notes, "chosen parcel"));
    }
}

} // namespace
} // namespace vkt
