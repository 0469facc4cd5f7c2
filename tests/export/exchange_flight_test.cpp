/*
 * Checks how a sounding, its analysis, a radar track and a station are combined into the levels of
 * an exchange flight, and how the flight's nominal hour is found. Most flights come from
 * ExchangeCases through ExchangeFlightOf, and the tests pick cases and levels by index, so the
 * order in exchange_flights.h matters here.
 */
#include "export/exchange_flight.h"

#include "exchange_flights.h"

#include <gmock/gmock.h>

namespace vkt {
namespace {

namespace chr = std::chrono;

// The levels are 1000, 925, 850, 780, 700 and 200 hPa. The marks are bits that add up: the lowest
// level is both surface and standard, and the highest is standard and, by the analysis,
// tropopause.
TEST(ExchangeLevels, EachLevelIsMarkedForWhatItIs) {
    const ExchangeFlight flight = ExchangeFlightOf(ExchangeCases().front());
    ASSERT_EQ(flight.levels.size(), 6u);
    EXPECT_EQ(flight.levels[0].significance, SurfaceLevel | StandardLevel);
    EXPECT_EQ(flight.levels[1].significance, StandardLevel);
    EXPECT_EQ(flight.levels[2].significance, StandardLevel);
    // Not standard: significant for the temperature and humidity; it has no wind.
    EXPECT_EQ(flight.levels[3].significance,
              SignificantTemperatureLevel | SignificantHumidityLevel);
    EXPECT_EQ(flight.levels[4].significance, StandardLevel);
    EXPECT_EQ(flight.levels[5].significance, StandardLevel | TropopauseLevel);
}

// The 320 hPa level has temperature, humidity and wind, yet its only mark is the one from
// maxWinds. The comparison is exact, so an added significance bit would fail.
TEST(ExchangeLevels, AMaximumWindOffTheStandardSurfacesIsNotASignificantLevel) {
    Sounding sounding;
    sounding.levels = {{1000, 100, 10, 5, 70, 270, 5}, {320, 9000, -40, -50, 30, 260, 55}};
    SoundingAnalysis analysis;
    analysis.maxWinds.push_back({320, 9000, 55, 260});
    const auto levels = ExchangeLevels({sounding, &analysis, {}, nullptr});
    EXPECT_EQ(levels[1].significance, MaximumWindLevel);
}

TEST(ExchangeLevels, TimeAndPlaceComeFromWhereTheTrackReachesTheLevel) {
    ExchangeCase c = ExchangeCases().front();
    // The samples rise to 0.45 km at 20 s and 0.6 km at 30 s above the launch at 187 m:
    // 750 gpm is 0.563 km above it, three quarters of the way from the one to the other.
    const ExchangeFlight flight = ExchangeFlightOf(c);
    const ExchangeLevel& surface = flight.levels[0];
    EXPECT_EQ(surface.secondsSinceLaunch, 0.0);
    EXPECT_EQ(surface.latitude, SmallFlightStation().Latitude);
    const ExchangeLevel& at850 = flight.levels[2];
    ASSERT_TRUE(at850.secondsSinceLaunch);
    // This comes to about 27.53 s: 0.113 km of the 0.15 km between the two samples, times their 10
    // s spacing.
    EXPECT_NEAR(*at850.secondsSinceLaunch, 20 + 10 * (0.563 - 0.45) / 0.15, 1e-9);
    ASSERT_TRUE(at850.latitude && at850.longitude);
    // The samples on either side have azimuths 0 and 45, so the point lies north of the station.
    EXPECT_GT(*at850.latitude, SmallFlightStation().Latitude);
    // Above the highest sample (1.2 km) a level has neither time nor place.
    EXPECT_FALSE(flight.levels[5].secondsSinceLaunch);
    EXPECT_FALSE(flight.levels[5].latitude);
}

// Case 1 has no samples at all, so even its surface level stays without time and place. Case 4 has
// the same track as the complete flight but passes no station, which takes away the places and
// leaves the times.
TEST(ExchangeLevels, WithoutRadarNoLevelHasTimeOrPlaceAndWithoutStationNoPlace) {
    const auto cases = ExchangeCases();
    for (const ExchangeLevel& level : ExchangeFlightOf(cases[1]).levels) {
        EXPECT_FALSE(level.secondsSinceLaunch);
        EXPECT_FALSE(level.latitude);
    }
    const ExchangeFlight unplaced = ExchangeFlightOf(cases[4]);
    EXPECT_TRUE(unplaced.levels[2].secondsSinceLaunch);
    for (const ExchangeLevel& level : unplaced.levels)
        EXPECT_FALSE(level.latitude || level.longitude);
}

// 23:45 moves to 00:00 of the next day and year; 06:30 stays at 6, and one minute past the half,
// 11:31, becomes 12.
TEST(NominalHour, IsTheNearestFullHourHalfPastCountingBackAcrossMidnight) {
    const chr::sys_days day{chr::year(2024) / 12 / 31};
    const chr::sys_days next{chr::year(2025) / 1 / 1};
    EXPECT_EQ(NominalHourOf(day + chr::hours(23) + chr::minutes(45)), next);
    EXPECT_EQ(NominalHourOf(day + chr::hours(6) + chr::minutes(30)), day + chr::hours(6));
    EXPECT_EQ(NominalHourOf(day + chr::hours(11) + chr::minutes(31)), day + chr::hours(12));
}

TEST(NominalHour, AMessagesDayAndHourAreTakenNearestTheLaunch) {
    const chr::sys_seconds launch =
        chr::sys_days{chr::year(2024) / 12 / 31} + chr::hours(23) + chr::minutes(10);
    // Day 1, hour 0 carries no month or year. Seen from 23:10 on 31 December it is 50 minutes
    // ahead, in January 2025.
    EXPECT_EQ(NominalTimeNear(launch, 1, 0), chr::sys_days{chr::year(2025) / 1 / 1});
    EXPECT_EQ(NominalTimeNear(launch, 31, 23), launch - chr::minutes(10));
    EXPECT_EQ(NominalTimeNear(launch, 31, 18), std::nullopt); // another flight's message
    EXPECT_EQ(NominalTimeNear(launch, 15, 0), std::nullopt);
    // Hour 24 of the 31st would be that same midnight, 50 minutes away, but it is refused as an
    // hour out of range.
    EXPECT_EQ(NominalTimeNear(launch, 31, 24), std::nullopt);
}

} // namespace
} // namespace vkt
