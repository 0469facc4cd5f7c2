// The anomaly column of the report's level table: the primary flight against the climate
// of its calendar month, at the rows of the standard surfaces.
#include "archive/climatology.h"
#include "commands/session.h"
#include "recording_port.h"
#include "report/flight_report_content.h"
#include "tae03_flights.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

// Each test gets a fresh flight file, a session that has read it, and a month climate in which two
// of the standard surfaces carry a mean temperature.
class ClimateAnomalyColumn : public ::testing::Test {
protected:
    ClimateAnomalyColumn() {
        test::WriteTae03(folder_.Path() / "20090111-0000.TAE03", test::Ascent(-25));
        session_.OpenPrimary(folder_.Path() / "20090111-0000.TAE03", FileKind::MarlVektor);
        // The month's climate: 500 hPa at -22 ± 2 °C; no value at 300 hPa.
        climate_.month = 1;
        climate_.flights = 3;
        // Every surface gets its pressure, but only entries 4 and 0 get a temperature below, so
        // the other rows have nothing to be compared with.
        for (std::size_t s = 0; s < StandardSurfaceCount; ++s)
            climate_.levels[s].p = StandardPressures[s];
        climate_.levels[4].t = Statistic{3, -22.0, 2.0};
        // This mean has no deviation, so its cell shows the difference alone, "+1.0", without a
        // "±" part.
        climate_.levels[0].t = Statistic{1, 14.0, std::nullopt};
    }

    TempFolder folder_;
    RecordingPort port_;
    // Declared after port_, which its initializer uses, because members are built in order of
    // declaration.
    Session session_{port_, SessionSettings{}};
    MonthClimate climate_;
};

TEST_F(ClimateAnomalyColumn, StandsAtTheStandardSurfacesOfThePrimaryFlight) {
    const FlightReport report = BuildFlightReport(session_, DiagramProjection::Emagram, &climate_);
    ASSERT_EQ(report.levelTables.size(), 1u);
    const ReportLevelTable& table = report.levelTables[0];
    // The loop below indexes both vectors with one r, so a difference in length must stop the test
    // here.
    ASSERT_EQ(table.anomalies.size(), table.rows.size());
    std::vector<std::pair<std::string, std::string>> filled;
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        if (!table.anomalies[r].empty())
            filled.emplace_back(table.rows[r][0], table.anomalies[r]);
    // At 500 hPa the flight's -25 less the mean of -22 gives -3.0, followed by the deviation of
    // 2.0.
    EXPECT_EQ(filled, (std::vector<std::pair<std::string, std::string>>{{"1000.0", "+1.0"},
                                                                        {"500.0", "-3.0 ± 2.0"}}))
        << "the month has no mean at the other surfaces";
}

TEST_F(ClimateAnomalyColumn, IsLeftOutWithoutTheMonthsClimate) {
    const FlightReport report = BuildFlightReport(session_, DiagramProjection::Emagram);
    ASSERT_EQ(report.levelTables.size(), 1u);
    // Without a climate the vector itself is empty, rather than holding one blank cell per row.
    EXPECT_TRUE(report.levelTables[0].anomalies.empty());
}

} // namespace
} // namespace vkt
