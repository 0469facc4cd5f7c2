#include "processing/process_primary.h"

#include "profile_samples.h"
#include "series_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vkt {
namespace {

using testing_support::CatalogueWithSeries;
using testing_support::PointsNear;
using testing_support::SampleAt;
using testing_support::WithTemperature;

constexpr const char* RadarAndProfileSeries[] = {
    "SRSeries", "AzSeries", "ElSeries", "XY",    "ZSeries", "VAscSeries", "p3D",
    "rT1",      "rU1",      "rawTH",    "rawUH", "rawDH",   "rawVH",      "rD1",
    "rA1",      "rE1",      "rZ1",      "rXY1",  "rVa1",    "dTH"};

void ExpectListsEmpty(const SoundingStore& store) {
    EXPECT_EQ(store.PrimaryTu.Count(), 0);
    EXPECT_EQ(store.TdPeriods.Count(), 0);
    EXPECT_EQ(store.PrimaryCrd.Count(), 0);
    EXPECT_EQ(store.ProfSamples.Count(), 0);
}

TEST(ProcessPrimary, EmptiesTheFourListsAlsoWhenNoRecordGivesAPoint) {
    SoundingStore store;
    auto series = CatalogueWithSeries();
    store.PrimaryTu.AddRecord({1, NoValue, NoValue});
    store.TdPeriods.AddRecord(PeriodSample{});
    store.PrimaryCrd.AddRecord({1, NoValue, NoValue, NoValue});
    ProfSample nothing; // every value missing
    store.ProfSamples.AddRecord(nothing);
    ProcessPrimary(store, series, {});
    ExpectListsEmpty(store);
    for (const auto* s : series.AllSeries())
        EXPECT_EQ(s->Count(), 0) << s->Name();
}

TEST(ProcessPrimary, RawProfileAloneFillsOnlyItsOwnSeries) {
    SoundingStore store;
    auto series = CatalogueWithSeries();
    store.ProfSamples.AddRecord(WithTemperature(SampleAt(0, 100), 15));
    store.ProfSamples.AddRecord(WithTemperature(SampleAt(1, 105), 14.9f));
    ProcessPrimary(store, series, {});
    ExpectListsEmpty(store);
    for (const char* name : {"tlmT1", "tlmU1", "Tr", "Tt1", "Tu", "Tt2", "SRSeries", "XY"})
        EXPECT_EQ(series.SeriesNamed(name).Count(), 0) << name;
    EXPECT_EQ(series.Series("rT1").Count(), 2);
    EXPECT_EQ(series.Series("rawTH").Count(), 1);
    EXPECT_EQ(series.Series("rXY1").Count(), 2);
}

TEST(ProcessPrimary, LeavesLevelSeriesAndSecondarySoundingAlone) {
    SoundingStore store;
    auto series = CatalogueWithSeries();
    series.Series("T2").AddXY(1, 2);
    series.Series("Ts1").AddXY(-10, 3); // a special point from the special-points file
    store.ProfSamples.AddRecord(SampleAt(0, 100));
    store.ProfSamples.AddRecord(WithTemperature(SampleAt(1, 2000, MarkT), -5));
    ProcessPrimary(store, series, {});
    EXPECT_TRUE(PointsNear(series.Series("T2"), {{1, 2}}));
    EXPECT_TRUE(PointsNear(series.Series("Ts1"), {{-10, 3}, {-5, 2}}));
    for (const char* name : {"T1", "U1", "D1", "V1", "rawTHsig1", "rawTHsig2", "rawTHtrop"})
        EXPECT_EQ(series.SeriesNamed(name).Count(), 0) << name;
}

// One hour of a sounding sampled every second: the balloon rises 5 m/s from a station
// 150 m high while drifting 8 m/s east and 3 m/s north; the radar loses it from 1000 s
// to 1399 s and the telemetry reference period drops out over the same time; humidity
// is measured up to 10 km; one temperature at 500 s is a degree too low. The ground
// system marked every 60th sample for temperature, every 90th up to 1980 s for
// humidity and every 120th for wind.
class RealisticFlight : public testing::Test {
protected:
    static constexpr int Seconds = 3600;
    static constexpr double Radians = std::numbers::pi / 180;

    static bool RadarLost(int t) { return t >= 1000 && t < 1400; }
    static float Temperature(int t) {
        const double ha = 5.0 * t;
        const double air = ha < 11000 ? 15 - 0.0065 * ha : -56.5;
        return static_cast<float>(t == 500 ? air - 1 : air);
    }
    static float Humidity(int t) {
        return t <= 2000 ? static_cast<float>(80 - 0.025 * t) : NoProfValue;
    }

    struct Radar {
        float range, elevation, azimuth;
    };
    static Radar RadarAt(int t) {
        const double east = 8.0 * t, north = 3.0 * t;
        const double s = std::hypot(east, north);
        const double rise = 5.0 * t - CurvatureFactorOfTheTest * s * s;
        double azimuth = std::atan2(east, north) / Radians;
        return {static_cast<float>(std::hypot(s, rise)),
                static_cast<float>(std::atan2(rise, s) / Radians),
                static_cast<float>(azimuth < 0 ? azimuth + 360 : azimuth)};
    }
    static constexpr double CurvatureFactorOfTheTest = 5.887e-8;

    void SetUp() override {
        for (int t = 0; t < Seconds; ++t) {
            const Radar r = RadarAt(t);
            ProfSample s;
            s.Time = static_cast<float>(t);
            s.HeightAboveLaunch = 5.0f * t;
            s.Height = 150 + 5.0f * t;
            s.SlantRange = RadarLost(t) ? NoProfValue : r.range;
            s.Elevation = r.elevation;
            s.Azimuth = r.azimuth;
            s.Temperature = Temperature(t);
            s.Humidity = Humidity(t);
            s.WindDir = static_cast<float>(std::fmod(200 + 0.05 * t, 360));
            s.WindSpeed = static_cast<float>(5 + 0.01 * t);
            s.Marks = (t % 60 == 0 ? MarkT : 0) | (t % 90 == 0 && t <= 1980 ? MarkU : 0) |
                      (t % 120 == 0 ? MarkD | MarkV : 0);
            store.ProfSamples.AddRecord(s);

            const float tuTemperature = t % 100 == 0 ? NoValue : Temperature(t);
            const float tuHumidity = t <= 2000 ? Humidity(t) : NoValue;
            store.PrimaryTu.AddRecord({static_cast<float>(t), tuTemperature, tuHumidity});
            store.PrimaryCrd.AddRecord(
                {static_cast<float>(t), r.range, RadarLost(t) ? NoValue : r.elevation, r.azimuth});
            if (t % 10 == 0) {
                PeriodSample p;
                p.Time = t;
                p.PeriodRef = RadarLost(t) ? 0 : 1000;
                p.PeriodT1 = 1500;
                p.PeriodT2 = t < 1800 ? 1500 : 1600;
                p.PeriodU = 0; // no humidity channel
                store.TdPeriods.AddRecord(p);
            }
        }
        ProcessPrimary(store, series, {});
    }

    int Count(const char* name) const { return series.SeriesNamed(name).Count(); }
    double MaxAbsX(const char* name) const {
        double m = 0;
        for (double x : series.SeriesNamed(name).XValues())
            m = std::max(m, std::fabs(x));
        return m;
    }

    SoundingStore store;
    SeriesCatalogue series = CatalogueWithSeries();
};

TEST_F(RealisticFlight, EveryListIsEmptiedAfterTheRun) {
    ExpectListsEmpty(store);
}

TEST_F(RealisticFlight, TelemetryAndPeriods) {
    EXPECT_EQ(Count("tlmT1"), Seconds - Seconds / 100);
    EXPECT_EQ(Count("tlmU1"), 2001);
    EXPECT_TRUE(PointsNear(series.Series("Tr"), {{0, 1000}, {1000, 0, true}, {1400, 1000}}));
    EXPECT_TRUE(PointsNear(series.Series("Tt1"), {{0, 1500}}));
    EXPECT_TRUE(PointsNear(series.Series("Tt2"), {{0, 1500}, {1800, 1600}}));
    EXPECT_EQ(Count("Tu"), 0);
}

TEST_F(RealisticFlight, RadarTrackAndAscentRate) {
    const int tracked = Seconds - 400;
    EXPECT_EQ(Count("SRSeries"), Seconds);
    EXPECT_EQ(Count("AzSeries"), Seconds);
    EXPECT_EQ(Count("ElSeries"), tracked);
    for (const char* name : {"XY", "ZSeries", "p3D"})
        EXPECT_EQ(Count(name), tracked) << name;
    const ChartSeries& z = series.Series("ZSeries");
    EXPECT_NEAR(z.YValue(tracked - 1), 5.0 * (Seconds - 1) / 1000, 1e-4);

    // Rates from 174 s to 999 s, then, the base having stopped at the first point after
    // the loss (1400 s), from 1574 s on.
    const ChartSeries& rate = series.Series("VAscSeries");
    ASSERT_EQ(rate.Count(), (999 - 174 + 1) + (Seconds - 1 - 1574 + 1));
    EXPECT_NEAR(rate.XValue(0), 87, 1e-9);
    EXPECT_NEAR(rate.XValue(999 - 174 + 1), (1574 + 1400) / 2.0, 1e-9);
    for (double va : rate.YValues())
        ASSERT_NEAR(va, 5, 2e-3);
    EXPECT_EQ(series.Series("XY").Label(12), "12");
}

TEST_F(RealisticFlight, RawProfileAndItsTrack) {
    const int tracked = Seconds - 400;
    EXPECT_EQ(Count("rT1"), Seconds);
    EXPECT_EQ(Count("rU1"), 2001);
    for (const char* name : {"rD1", "rA1", "rE1", "rZ1", "rXY1", "rawDH", "rawVH"})
        EXPECT_EQ(Count(name), tracked) << name;
    EXPECT_EQ(Count("rawTH"), tracked - 1);
    EXPECT_EQ(Count("rawUH"), 1000 + 601);
    EXPECT_EQ(Count("Ts1"), 59 - 7);
    EXPECT_EQ(Count("Us1"), 23 - 4);
    EXPECT_EQ(Count("Ds1"), 30 - 3);
    EXPECT_EQ(Count("Vs1"), 30 - 3);

    const ChartSeries& temperature = series.Series("rawTH");
    int flagged = 0;
    for (int i = 0; i < temperature.Count(); ++i) {
        if (temperature.Label(i) == "?!") {
            ++flagged;
            EXPECT_NEAR(temperature.YValue(i), (150 + 5.0 * 500) / 1000, 1e-6);
            EXPECT_EQ(temperature.PointColour(i), std::optional<Colour>(0x800000));
        }
    }
    EXPECT_EQ(flagged, 1);

    // Radar and profile give the same track.
    const ChartSeries& radar = series.Series("XY");
    const ChartSeries& profile = series.Series("rXY1");
    for (int i = 0; i < tracked; i += 97) {
        EXPECT_NEAR(profile.XValue(i), radar.XValue(i), 1e-9) << i;
        EXPECT_NEAR(profile.YValue(i), radar.YValue(i), 1e-9) << i;
        EXPECT_EQ(profile.Label(i), radar.Label(i)) << i;
    }
    EXPECT_NEAR(profile.XValue(tracked - 1), 8.0 * (Seconds - 1) / 1000, 1e-3);
    EXPECT_NEAR(profile.YValue(tracked - 1), 3.0 * (Seconds - 1) / 1000, 1e-3);

    // Intervals of 180 s from the launch; the one over the radar loss ends at 1400 s.
    const ChartSeries& rate = series.Series("rVa1");
    ASSERT_EQ(rate.Count(), 5 + 1 + 12);
    EXPECT_NEAR(rate.XValue(5), (900 + 1400) / 2.0, 1e-9);
    for (double va : rate.YValues())
        EXPECT_DOUBLE_EQ(va, 5);
}

TEST_F(RealisticFlight, ChecksOfTheMarkedSamples) {
    EXPECT_EQ(Count("dTH"), 59 * (2 + 59));
    EXPECT_EQ(Count("dUH"), 22 * (2 + 89));
    for (const char* name : {"dDH", "dVH", "dVxy", "dfx", "dfy"})
        EXPECT_EQ(Count(name), 29 * (2 + 119)) << name;

    // The profile is linear in height between marks except for the cold sample at
    // 500 s and the tropopause at 2200 s (sample in the segment 2160..2220).
    const ChartSeries& dT = series.Series("dTH");
    const int coldSample = 8 * 61 + 1 + (500 - 480 - 1);
    EXPECT_NEAR(dT.XValue(coldSample), -1, 1e-3);
    EXPECT_NEAR(dT.YValue(coldSample), 2.65, 1e-6);
    EXPECT_LT(MaxAbsX("dTH"), 1.01);
    EXPECT_LT(MaxAbsX("dUH"), 1e-3);
    // The direction turns steadily through north at 3200 s.
    EXPECT_LT(MaxAbsX("dDH"), 1e-3);
    EXPECT_LT(MaxAbsX("dVH"), 1e-3);
    // Interpolating the wind as a vector over a 6 degree turn differs from the turning
    // wind by less than the calm threshold.
    for (const char* name : {"dVxy", "dfx", "dfy"})
        EXPECT_EQ(MaxAbsX(name), 0) << name;
}

} // namespace
} // namespace vkt
