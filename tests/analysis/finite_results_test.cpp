#include "analysis/finite_results.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace vkt {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

SoundingAnalysis FiniteAnalysis() {
    SoundingAnalysis a;
    a.surface = SurfacePoint{1000, 100, 20, 12};
    a.surfaceBased.lcl = LevelPoint{900, 1000, 10};
    a.surfaceBased.cape = 500;
    a.surfaceBased.path = {{1000, 20}, {900, 10}};
    a.mostUnstable.el = LevelPoint{200, 12000, -55};
    a.showalter = 1.5;
    a.tropopauses = {{250, 10500, -56}};
    a.maxWinds = {{250, 10500, 40, 270}};
    a.freezingLevels = {3000};
    a.wetBulbZero = {2700};
    a.indices.k = 30;
    a.indices.bulkShear06 = 15;
    return a;
}

// One non-finite value in each kind of place the analysis holds numbers.
TEST(FiniteResults, FindsAndDropsANonFiniteValueWhereverItIs) {
    const std::vector<std::pair<const char*, std::function<void(SoundingAnalysis&)>>> cases{
        {"surface dew point", [](SoundingAnalysis& a) { a.surface->td = NaN; }},
        {"surface height", [](SoundingAnalysis& a) { a.surface->z = Infinity; }},
        {"LCL pressure", [](SoundingAnalysis& a) { a.surfaceBased.lcl->p = NaN; }},
        {"CAPE", [](SoundingAnalysis& a) { a.surfaceBased.cape = Infinity; }},
        {"parcel path", [](SoundingAnalysis& a) { a.surfaceBased.path[1].second = NaN; }},
        {"EL temperature", [](SoundingAnalysis& a) { a.mostUnstable.el->t = -Infinity; }},
        {"Showalter", [](SoundingAnalysis& a) { a.showalter = NaN; }},
        {"tropopause", [](SoundingAnalysis& a) { a.tropopauses[0].z = NaN; }},
        {"maximum wind", [](SoundingAnalysis& a) { a.maxWinds[0].dir = NaN; }},
        {"freezing level", [](SoundingAnalysis& a) { a.freezingLevels[0] = Infinity; }},
        {"wet-bulb zero", [](SoundingAnalysis& a) { a.wetBulbZero[0] = NaN; }},
        {"index", [](SoundingAnalysis& a) { a.indices.bulkShear06 = NaN; }},
    };
    ASSERT_TRUE(AllFinite(FiniteAnalysis()));
    for (const auto& [place, spoil] : cases) {
        SoundingAnalysis a = FiniteAnalysis();
        spoil(a);
        EXPECT_FALSE(AllFinite(a)) << place;
        EXPECT_FALSE(GuardDroppedValues(a.notes)) << place;
        DropNonFiniteValues(a);
        EXPECT_TRUE(AllFinite(a)) << place;
        EXPECT_TRUE(GuardDroppedValues(a.notes)) << place;
    }
}

TEST(FiniteResults, FindsAndDropsANonFiniteComparisonValue) {
    FlightComparison finite;
    finite.pairs.resize(1);
    finite.pairs[0].dT = 0.5;
    finite.pressureLayers.resize(1);
    finite.pressureLayers[0].dRH.mean = 2;
    ASSERT_TRUE(AllFinite(finite));
    const std::vector<std::function<void(FlightComparison&)>> spoils{
        [](FlightComparison& c) { c.pairs[0].dT = NaN; },
        [](FlightComparison& c) { c.pressureLayers[0].dRH.mean = Infinity; },
    };
    for (const auto& spoil : spoils) {
        FlightComparison c = finite;
        spoil(c);
        EXPECT_FALSE(AllFinite(c));
        DropNonFiniteValues(c);
        EXPECT_TRUE(AllFinite(c));
        EXPECT_TRUE(GuardDroppedValues(c.notes));
    }
}

} // namespace
} // namespace vkt
