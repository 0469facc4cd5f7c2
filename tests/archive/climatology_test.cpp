/*
 * Checks the arithmetic and the selection rules of the climatology on entries built in memory,
 * with no files or cache involved. Small helpers make flights with chosen values, which go through
 * ClimatologyOf into monthly statistics; the anomaly tests then set a flight's surfaces against
 * one of those months. The station report and the choice of flights by hour and date are tested on
 * entries of their own. The inputs are picked so that each mean, deviation and count can be worked
 * out by hand.
 */
#include "archive/climate_selection.h"
#include "archive/climatology.h"
#include "archive/flight_anomaly.h"
#include "archive/station_report.h"
#include "climate_flights.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

using archive_test::DatedEntry;

constexpr std::size_t At500 = 4, At100 = 10, At50 = 12;
// Ties the indexes to the pressures at compile time: if the list of standard surfaces changes, the
// build stops here and the tests cannot go on checking the wrong surface.
static_assert(StandardPressures[At500] == 500 && StandardPressures[At100] == 100 &&
              StandardPressures[At50] == 50);

// A flight with the same profile at every surface up to its top, t and td given at 500 hPa.
ArchiveEntry Flight(int month, int day, double t500, std::optional<double> td500,
                    double topPressure = 10) {
    ArchiveEntry entry = DatedEntry(2009, month, day);
    for (std::size_t i = 0; i < StandardSurfaceCount; ++i)
        if (StandardPressures[i] >= topPressure)
            entry.climate.surfaces[i] =
                SurfaceValues{1000.0 * static_cast<double>(i), -10, -20, 50, 3, -4, 5};
    // The 500 hPa surface must exist at this point, so topPressure may not be greater than 500.
    entry.climate.surfaces[At500]->t = t500;
    entry.climate.surfaces[At500]->td = td500;
    return entry;
}

// Takes the calendar number, 1 to 12. The result refers into the climatology passed in, which has
// to outlive it.
const MonthClimate& Month(const Climatology& climatology, int month) {
    return climatology.months[static_cast<std::size_t>(month - 1)];
}

TEST(Climatology, CountsMeansAndSampleDeviationsByCalendarMonth) {
    std::vector<ArchiveEntry> entries = {
        Flight(1, 5, -20, -30),
        Flight(1, 6, -22, std::nullopt), // a surface value missing in one flight
        Flight(1, 7, -24, -34, 70),      // ends below 100 hPa... at 70 hPa
        Flight(2, 1, -15, -25),          // a month with one flight
        DatedEntry(2010, 1, 9),          // a January flight without levels
    };
    entries[0].figures.tropopausePressure = 220;
    entries[1].figures.tropopausePressure = 240;
    entries[0].climate.maxWindPressure = 250;
    entries[0].figures.maxWindSpeed = 42;
    // The undated entry carries a full set of values, so if it were counted by mistake the January
    // statistics would change as well as the number of flights.
    ArchiveEntry undated;
    undated.climate = entries[0].climate;
    entries.push_back(undated);

    const Climatology climatology = ClimatologyOf(entries);
    EXPECT_EQ(climatology.flights, 5) << "the undated flight has no month";
    // The period runs from the earliest launch to the latest, and the latest here is a flight
    // without any levels.
    EXPECT_EQ(climatology.first->Text(), "2009-01-05 12:00");
    EXPECT_EQ(climatology.last->Text(), "2010-01-09 12:00");

    const MonthClimate& january = Month(climatology, 1);
    // The flight of 2010 counts although it has no levels: flights counts launches, while each
    // statistic has its own n, which is 3 for the temperature just below.
    EXPECT_EQ(january.flights, 4);
    EXPECT_EQ(january.levels[At500].p, 500);
    EXPECT_EQ(january.levels[At500].t, (Statistic{3, -22.0, 2.0}));
    // Only -30 and -34 are present: the mean is -32 and the deviation is the root of (4 + 4) / (2
    // - 1), which is twice the root of 2.
    EXPECT_EQ(january.levels[At500].td, (Statistic{2, -32.0, std::sqrt(2.0) * 2}));
    EXPECT_EQ(january.levels[At100].z.n, 3);
    EXPECT_EQ(january.levels[At50].z.n, 2) << "the flight that ended at 70 hPa";
    EXPECT_EQ(january.levels[At50].speed, (Statistic{2, 5.0, 0.0}));
    // 220 and 240 lie 10 on either side of 230, so the sum of squares is 200 and the divisor is 1.
    EXPECT_EQ(january.tropopause.p, (Statistic{2, 230.0, std::sqrt(200.0)}));
    // The sample deviation divides by n - 1, so with a single value there is none; it is left
    // empty, not set to 0.
    EXPECT_EQ(january.maxWind.p, (Statistic{1, 250.0, std::nullopt}));
    EXPECT_EQ(january.maxWind.speed, (Statistic{1, 42.0, std::nullopt}));

    const MonthClimate& february = Month(climatology, 2);
    EXPECT_EQ(february.levels[At500].t, (Statistic{1, -15.0, std::nullopt}))
        << "one flight has no sample deviation";
    const MonthClimate& march = Month(climatology, 3);
    EXPECT_EQ(march.flights, 0);
    EXPECT_EQ(march.levels[At500].t, Statistic{});
    EXPECT_EQ(march.month, 3);
}

TEST(Climatology, KeepsTheDigitsOfALongRecordOfNearlyEqualValues) {
    std::vector<ArchiveEntry> entries;
    // The spread is tiny beside the values. The sum of their squares would be about 1e17, where
    // neighbouring doubles are 16 apart, while the squared deviations add up to only 1000 × 0.01 =
    // 10; a deviation taken as the difference of two such sums would be lost in rounding.
    for (int i = 0; i < 1000; ++i)
        entries.push_back(Flight(7, 1 + i % 28, 1e7 + (i % 2 == 0 ? 0.1 : -0.1), std::nullopt));
    const Statistic t = Month(ClimatologyOf(entries), 7).levels[At500].t;
    EXPECT_NEAR(*t.mean, 1e7, 1e-6);
    // Every value lies 0.1 from the mean, so the variance is 1000 × 0.01 / 999.
    EXPECT_NEAR(*t.sd, 0.1 * std::sqrt(1000.0 / 999.0), 1e-6);
}

TEST(FlightAnomaly, IsTheValueMinusTheMonthsMeanWithTheDeviationBeside) {
    const Climatology climatology =
        ClimatologyOf(std::vector{Flight(1, 5, -20, -30), Flight(1, 6, -24, -34)});
    const FlightAnomaly anomaly =
        AnomalyOf(Flight(1, 9, -25, std::nullopt, 100).climate.surfaces, Month(climatology, 1));
    constexpr std::size_t T = 1, Td = 2;
    // T and Td are plain positions in the list of quantities, so the keys are checked before
    // anything is read through them.
    ASSERT_EQ(SurfaceQuantities()[T].key, "t");
    ASSERT_EQ(SurfaceQuantities()[Td].key, "td");
    EXPECT_EQ(anomaly[At500].p, 500);
    // The month's mean is (-20 - 24) / 2 = -22, and -25 - (-22) = -3. The flight under test is not
    // one of those that make up the mean.
    EXPECT_DOUBLE_EQ(*anomaly[At500].quantity[T].anomaly, -3);
    EXPECT_DOUBLE_EQ(*anomaly[At500].quantity[T].sd, std::sqrt(8.0));
    EXPECT_FALSE(anomaly[At500].quantity[Td].anomaly) << "the flight has no dew point there";
    // The deviation belongs to the month, so it is given even where the flight has no value to
    // compare.
    EXPECT_TRUE(anomaly[At500].quantity[Td].sd);
    EXPECT_FALSE(anomaly[At50].quantity[T].anomaly) << "the flight ended at 100 hPa";
    const FlightAnomaly none =
        AnomalyOf(Flight(3, 1, -20, -30).climate.surfaces, Month(climatology, 3));
    EXPECT_FALSE(none[At500].quantity[T].anomaly) << "a month without flights has no mean";
}

ArchiveEntry Reported(int year, int month, std::optional<double> lowest, std::optional<double> top,
                      std::string error = {}, std::optional<int> tempMismatches = {}) {
    ArchiveEntry entry = DatedEntry(year, month, 1);
    entry.lowestPressure = lowest;
    entry.highestHeight = top;
    entry.error = std::move(error);
    entry.climate.tempMismatches = tempMismatches;
    return entry;
}

TEST(StationReport, TalliesEachYearAndMonth) {
    // The flights are given out of order on purpose, and the report must come out sorted by year
    // and month.
    const std::vector<ReportMonth> report = StationReportOf(std::vector{
        Reported(2009, 1, 120, 15000, "Заголовок ТАЭ?!", 0),
        Reported(2008, 12, 100, 16000, {}, 3),
        Reported(2009, 1, 50, 20000, {}, std::nullopt),
        Reported(2009, 1, 9.5, 31000, {}, 2),
        Reported(2009, 1, std::nullopt, std::nullopt),
        Reported(2010, 1, 30, 24000),
    });
    // Only months with flights get a row: nothing stands between January 2009 and January 2010.
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0].year, 2008);
    EXPECT_EQ(report[0].reached100, 1) << "100 hPa itself is reached";
    EXPECT_EQ(report[0].tempMismatches, 1);
    const ReportMonth& january = report[1];
    EXPECT_EQ(january.year, 2009);
    EXPECT_EQ(january.month, 1);
    EXPECT_EQ(january.flights, 4);
    // A lower pressure means a higher flight. 120 reaches none of the marks, 50 reaches 100 and
    // 50, and 9.5 reaches all three; the flight without a lowest pressure reaches none.
    EXPECT_EQ(january.reached100, 2);
    EXPECT_EQ(january.reached50, 2);
    EXPECT_EQ(january.reached10, 1);
    // (15000 + 20000 + 31000) / 3 = 22000. The flight without a top is left out of the divisor
    // too, otherwise the mean would be 16500.
    EXPECT_DOUBLE_EQ(*january.meanTop, 22000) << "of the three flights with a top";
    EXPECT_EQ(january.maxTop, 31000);
    // A flight with an error still counts as a flight, and its top still enters the mean.
    EXPECT_EQ(january.errors, 1);
    // Flights are counted, not differences: the 2 of one flight adds 1 here, as the 3 adds 1 in
    // December 2008.
    EXPECT_EQ(january.tempMismatches, 1) << "a message that agrees, or none, is no mismatch";
    EXPECT_EQ(report[2].year, 2010);
}

TEST(ClimateSelection, KeepsTheLaunchHoursAndTheDateRange) {
    ClimateSelection selection;
    selection.hours = {11, 23};
    // When hours are asked for, an entry must have a launch hour to be kept; one without a time or
    // without any launch is left out.
    const struct {
        ArchiveEntry entry;
        bool selected;
    } cases[] = {
        {DatedEntry(2009, 1, 1, 11), true},
        {DatedEntry(2009, 1, 1, 23), true},
        {DatedEntry(2009, 1, 1, 12), false},
        {DatedEntry(2009, 1, 1, 0), false},
        {DatedEntry(2009, 1, 1, std::nullopt), false},
        {ArchiveEntry{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Selected(c.entry, selection), c.selected) << c.entry.mainFile;
    ArchiveEntry late = DatedEntry(2009, 1, 1, 11);
    late.launch->minute = 59;
    EXPECT_TRUE(Selected(late, selection)) << "11:59 is launched in hour 11";

    // An empty set of hours puts no limit on the hour, so the flights of 12:00 below are judged by
    // their day alone.
    selection.hours.clear();
    selection.fromDay = DatedEntry(2009, 1, 2).launch->DayNumber();
    EXPECT_FALSE(Selected(DatedEntry(2009, 1, 1), selection));
    EXPECT_TRUE(Selected(DatedEntry(2009, 1, 2), selection));
    // An entry without a launch cannot be placed in the range, so a date bound leaves it out.
    EXPECT_FALSE(Selected(ArchiveEntry{}, selection));
}

TEST(ClimateSelection, ReadsLaunchHoursFromText) {
    EXPECT_EQ(LaunchHoursOfText("11,23"), (std::set<int>{11, 23}));
    EXPECT_EQ(LaunchHoursOfText("0"), (std::set<int>{0}));
    // The result is a set of numbers, so "07" and "7" are one hour.
    EXPECT_EQ(LaunchHoursOfText("07,7"), (std::set<int>{7}));
    // Each item must be one or two digits with a value up to 23: "011" is refused for its length
    // although it would read as 11, and a space or an empty item spoils the whole text, not just
    // its own part.
    for (const char* bad : {"", "24", "-1", "11,", ",11", "1,,2", "a", "011", "11 ,23", "1.5"})
        EXPECT_FALSE(LaunchHoursOfText(bad)) << bad;
}

} // namespace
} // namespace vkt
