#include "processing/raw_profile.h"

#include "profile_samples.h"
#include "series_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vkt {
namespace {

using testing_support::CatalogueWithSeries;
using testing_support::Point;
using testing_support::PointsNear;
using testing_support::SampleAt;
using testing_support::WithHumidity;
using testing_support::WithTemperature;
using testing_support::WithWind;

class RawProfile : public testing::Test {
protected:
    void Add(const ProfSample& s) { samples.AddRecord(s); }
    void Run(int delay = 180) { ProcessRawProfile(samples, series, delay); }
    const ChartSeries& S(std::string_view name) { return series.SeriesNamed(name); }
    std::vector<std::string> Labels(const char* name) {
        std::vector<std::string> out;
        for (int i = 0; i < S(name).Count(); ++i)
            out.emplace_back(S(name).Label(i));
        return out;
    }

    SeriesCatalogue series = CatalogueWithSeries();
    tMyBaseArray<ProfSample> samples{16};
};

TEST_F(RawProfile, LaunchSampleIsLeftOffTheTemperatureProfileOnly) {
    Add(WithTemperature(SampleAt(0, 150, MarkT), 15));
    Run();
    EXPECT_TRUE(PointsNear(S("rT1"), {{0, 15}}));
    for (const char* name : {"rD1", "rA1", "rE1", "rZ1", "rXY1"})
        EXPECT_EQ(S(name).Count(), 1) << name;
    EXPECT_EQ(S("rawTH").Count(), 0);
    EXPECT_EQ(S("Ts1").Count(), 0);
}

TEST_F(RawProfile, DrawsEachQuantityAgainstTimeAndHeight) {
    Add(SampleAt(0, 100));
    ProfSample s =
        WithWind(WithHumidity(WithTemperature(SampleAt(12.6f, 1250), -3.5f), 71), 250, 8);
    s.HeightAboveLaunch = 1100;
    s.SlantRange = 2000;
    s.Elevation = 60;
    s.Azimuth = 90;
    Add(s);
    Run();
    const float t = 12.6f;
    EXPECT_TRUE(PointsNear(S("rT1"), {{t, -3.5}}, 1e-6));
    EXPECT_TRUE(PointsNear(S("rU1"), {{t, 71}}, 1e-6));
    EXPECT_TRUE(PointsNear(S("rawTH"), {{-3.5, 1.25}}, 1e-6));
    EXPECT_TRUE(PointsNear(S("rawUH"), {{71, 1.25}}, 1e-6));
    EXPECT_TRUE(PointsNear(S("rawDH"), {{250, 1.25}}, 1e-6));
    EXPECT_TRUE(PointsNear(S("rawVH"), {{8, 1.25}}, 1e-6));
    EXPECT_NEAR(S("rD1").YValue(1), 2.0, 1e-9);
    EXPECT_NEAR(S("rA1").YValue(1), 90, 1e-9);
    EXPECT_NEAR(S("rE1").YValue(1), 60, 1e-9);
    EXPECT_NEAR(S("rZ1").YValue(1), 1.1, 1e-9);
    // 2 km at elevation 60 is 1 km along the ground, due east.
    EXPECT_NEAR(S("rXY1").XValue(1), 1.0, 1e-6);
    EXPECT_NEAR(S("rXY1").YValue(1), 0.0, 1e-6);
    EXPECT_EQ(S("rXY1").Label(1), "13");
    for (const char* name : {"Ts1", "Us1", "Ds1", "Vs1"})
        EXPECT_EQ(S(name).Count(), 0) << name;
}

TEST_F(RawProfile, MarkedSamplesAreDrawnAgainAsSpecialPoints) {
    const struct {
        std::uint16_t mark;
        const char* special;
        double value;
    } cases[] = {{MarkT, "Ts1", 5}, {MarkU, "Us1", 60}, {MarkD, "Ds1", 270}, {MarkV, "Vs1", 12}};
    for (const auto& c : cases) {
        series.ClearPrimarySeries();
        samples.Clear();
        Add(SampleAt(0, 100));
        Add(WithWind(WithHumidity(WithTemperature(SampleAt(1, 2000, c.mark), 5), 60), 270, 12));
        Run();
        EXPECT_TRUE(PointsNear(S(c.special), {{c.value, 2.0}}, 1e-6)) << c.special;
        for (const std::string_view other : {"Ts1", "Us1", "Ds1", "Vs1"})
            EXPECT_EQ(S(other).Count(), other == c.special ? 1 : 0) << c.special << " / " << other;
    }
}

TEST_F(RawProfile, MarkedSampleWithAbsentValueIsNotDrawn) {
    Add(WithHumidity(SampleAt(0, 100, MarkU), NoProfValue));
    Run();
    EXPECT_EQ(S("Us1").Count(), 0);
    EXPECT_EQ(S("rawUH").Count(), 0);
}

// Temperatures (and heights) drawn after the launch sample, and which of them carry
// the lapse flag.
struct LapseCase {
    const char* name;
    std::vector<std::pair<float, float>> temperatureAtHeight;
    std::vector<std::string> labels;
};

class LapseFlag : public RawProfile, public testing::WithParamInterface<LapseCase> {};

TEST_P(LapseFlag, MarksDropsFasterThanTheLimit) {
    Add(SampleAt(0, 0));
    float t = 1;
    for (const auto& [temperature, height] : GetParam().temperatureAtHeight)
        Add(WithTemperature(SampleAt(t++, height), temperature));
    Run();
    EXPECT_EQ(Labels("rawTH"), GetParam().labels);
    for (int i = 0; i < S("rawTH").Count(); ++i) {
        const bool flagged = S("rawTH").Label(i) == "?!";
        EXPECT_EQ(S("rawTH").PointColour(i),
                  flagged ? std::optional<Colour>(0x800000) : std::optional<Colour>())
            << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, LapseFlag,
    testing::Values(LapseCase{"TwoDegreesInHundredMetres", {{10, 1000}, {8, 1100}}, {"", "?!"}},
                    LapseCase{"ExactlyTheLimit", {{10, 1000}, {-3, 2000}}, {"", ""}},
                    LapseCase{"Rise", {{10, 1000}, {12, 1100}}, {"", ""}},
                    LapseCase{"SameHeight", {{10, 1000}, {-20, 1000}, {-21, 1100}}, {"", "", ""}},
                    LapseCase{"LowerHeight", {{10, 1000}, {0, 900}}, {"", ""}},
                    LapseCase{"ComparedWithTheLastDrawn",
                              {{10, 1000}, {9, 1050}, {8, 1100}},
                              {"", "?!", "?!"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RawProfile, SamplesNotOnTheProfileDoNotChangeTheLapseComparison) {
    Add(SampleAt(0, 0));
    Add(WithTemperature(SampleAt(1, 1000), 10));
    ProfSample noCoordinates = WithTemperature(SampleAt(2, 1050), 30);
    noCoordinates.Elevation = NoProfValue;
    Add(noCoordinates);
    Add(SampleAt(3, 1080)); // no temperature
    Add(WithTemperature(SampleAt(4, 1100), 8));
    Run();
    EXPECT_EQ(Labels("rawTH"), (std::vector<std::string>{"", "?!"}));
}

TEST_F(RawProfile, SampleWithoutCompleteCoordinatesGivesTelemetryAndChecksOnly) {
    Add(WithTemperature(SampleAt(0, 1000, MarkT), 10));
    ProfSample s = WithWind(WithHumidity(WithTemperature(SampleAt(1, 1100), 8), 50), 90, 3);
    s.Azimuth = NoProfValue;
    Add(s);
    Add(WithTemperature(SampleAt(2, 1200, MarkT), 10));
    Run();
    EXPECT_EQ(S("rT1").Count(), 3);
    EXPECT_EQ(S("rU1").Count(), 1);
    EXPECT_TRUE(PointsNear(S("dTH"), {{0, 1.0}, {-2, 1.1}, {0, 1.2}}, 1e-6));
    for (const char* name : {"rawUH", "rawDH", "rawVH"})
        EXPECT_EQ(S(name).Count(), 0) << name;
    for (const char* name : {"rD1", "rA1", "rE1", "rZ1", "rXY1"})
        EXPECT_EQ(S(name).Count(), 2) << name;
}

// Samples every second from the launch rising 5 m/s.
struct ProfileRateCase {
    int delay;
    std::vector<Point> firstRates;
};

class ProfileAscentRate : public RawProfile, public testing::WithParamInterface<ProfileRateCase> {};

TEST_P(ProfileAscentRate, OverConsecutiveIntervalsFromTheLaunch) {
    for (int t = 0; t <= 400; ++t) {
        ProfSample s = SampleAt(static_cast<float>(t), 150 + 5.0f * t);
        s.HeightAboveLaunch = 5.0f * t;
        Add(s);
    }
    Run(GetParam().delay);
    const auto& expected = GetParam().firstRates;
    ASSERT_GE(S("rVa1").Count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(S("rVa1").XValue(static_cast<int>(i)), expected[i].x, 1e-9) << i;
        EXPECT_NEAR(S("rVa1").YValue(static_cast<int>(i)), expected[i].y, 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, ProfileAscentRate,
                         testing::Values(ProfileRateCase{180, {{90, 5}, {270, 5}}},
                                         ProfileRateCase{20, {{15.5, 5}, {41, 5}, {61, 5}}}));

TEST_F(RawProfile, ProfileAscentRateIntervalStretchesOverMissingCoordinates) {
    for (int t = 0; t <= 500; ++t) {
        ProfSample s = SampleAt(static_cast<float>(t), 5.0f * t);
        s.HeightAboveLaunch = 5.0f * t;
        if (t > 100 && t < 300)
            s.SlantRange = NoProfValue;
        Add(s);
    }
    Run(60);
    EXPECT_TRUE(PointsNear(S("rVa1"), {{30, 5}, {180, 5}, {330, 5}, {390, 5}, {450, 5}}));
}

} // namespace
} // namespace vkt
