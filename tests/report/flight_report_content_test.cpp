// The report's content from a session: what its header, index panel and levels tables
// say for the flights on view, whichever flights those are.
#include "report/flight_report_content.h"

#include "commands/session.h"
#include "diagram/analysis_words.h"
#include "recording_port.h"
#include "temp_folder.h"

#include <gmock/gmock.h>

namespace vkt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kPrimary = "20081231-0630.TAE03";   // МАРЛ, three levels, station file
constexpr const char* kSecondary = "20081230-0630.TAE03"; // МАРЛ, one level
constexpr const char* kNoLevels = "20081229-0630.TAE03";  // its header lines only

// Each test works on its own copy of the fixture archive, so it can add files to it without
// changing what another test sees.
class ReportContent : public ::testing::Test {
protected:
    ReportContent() {
        std::filesystem::copy(VKT_FIXTURES, archive_.Path(),
                              std::filesystem::copy_options::recursive);
    }
    void LoadPrimary(const char* name, FileKind kind) {
        session_.OpenPrimary(archive_.Path() / name, kind);
    }
    // The port's answer, a file and a dialog entry, has to be in place before the click, which
    // takes it while it runs. Entry 1 has the flight read as АВК-АП, entry 2 as МАРЛ и Вектор.
    void LoadSecondary(const char* name, int entry) {
        port_.Answer(archive_.Path() / name, entry);
        session_.idSecondaryClick();
    }
    // Builds the report anew from the session's present state, so a call made after a click shows
    // what the click changed.
    FlightReport Report() const { return BuildFlightReport(session_, DiagramProjection::SkewT); }

    TempFolder archive_;
    RecordingPort port_;
    Session session_{port_, SessionSettings{}};
};

TEST_F(ReportContent, HeaderNamesTheFlightsLaunchAndTheKindThatReadEach) {
    LoadPrimary(kPrimary, FileKind::MarlVektor);
    LoadSecondary(kSecondary, 1); // read as АВК-АП: the dialog's entry moves to 1
    const FlightReport report = Report();
    EXPECT_EQ(report.header.flight, "20081231-0630.TAE03");
    // Date and time come from the file name: 20081231-0630 gives 31.12.2008 06:30.
    EXPECT_EQ(report.header.launch, "31.12.2008 06:30");
    EXPECT_EQ(report.header.station,
              "Станция: индекс 27612, 55.750° с. ш., 37.617° в. д., высота 150 м");
    // The primary's system stands alone, while the secondary's is preceded by its file name, so
    // the two kinds can't be confused.
    EXPECT_EQ(report.header.groundSystems,
              "Наземные системы: МАРЛ и Вектор; вторичный выпуск 20081230-0630.TAE03: АВК-АП");
    EXPECT_EQ(RunningHeader(report.header),
              "Станция 27612 · 20081231-0630.TAE03 · запуск 31.12.2008 06:30");
    EXPECT_EQ(report.diagram.projection, DiagramProjection::SkewT);
}

TEST_F(ReportContent, MethodLineAndComparisonLayersAreWordedInRussian) {
    LoadPrimary(kPrimary, FileKind::MarlVektor);
    LoadSecondary(kSecondary, 2);
    const FlightReport report = Report();
    // The optional parts are asserted before they are dereferenced, because reading an empty one
    // would be undefined.
    ASSERT_TRUE(report.indices);
    EXPECT_EQ(report.indices->method, "Метод: " + std::string(MethodInRussian()));
    ASSERT_TRUE(report.comparison);
    // front() below needs at least one row, and the loop would pass without checking anything if
    // there were none.
    ASSERT_FALSE(report.comparison->rows.empty());
    EXPECT_EQ(report.comparison->rows.front()[0], "0–1 км");
    // The layer label is the first cell of each row, and none may keep the Latin unit.
    for (const ComparisonRow& row : report.comparison->rows)
        EXPECT_EQ(row[0].find("km"), std::string::npos) << row[0];
}

// The valid names give a date padded to two digits, as 1.2.2009 becomes 01.02.2009. A name without
// a valid date and time gives an empty launch and no error.
TEST_F(ReportContent, LaunchTimeIsReadAsTheStoreReadsFlightNames) {
    const struct {
        const char* name;
        const char* launch;
    } cases[] = {
        {"31.12.2008-0630.TAE03", "31.12.2008 06:30"}, // the dotted date with its time
        {"1.2.2009-1130.TAE03", "01.02.2009 11:30"},
        {"20081231-2460.TAE03", ""}, // not a time of day
        {"PROBE.TAE03", ""},
    };
    for (const auto& [name, launch] : cases) {
        // Each case holds the same bytes as the primary, so only the name can change the launch.
        // The names must differ from each other, since copy_file throws when its target exists.
        std::filesystem::copy_file(archive_.Path() / kPrimary, archive_.Path() / name);
        LoadPrimary(name, FileKind::MarlVektor);
        EXPECT_EQ(Report().header.launch, launch) << name;
    }
}

TEST_F(ReportContent, AClearedSecondaryLeavesTheReport) {
    LoadPrimary(kPrimary, FileKind::MarlVektor);
    LoadSecondary(kSecondary, 2);
    // Two tables before the click show that the single one after it is the effect of clearing.
    ASSERT_EQ(Report().levelTables.size(), 2u);
    session_.idClearSecondaryClick();
    const FlightReport report = Report();
    EXPECT_EQ(report.header.groundSystems, "Наземные системы: МАРЛ и Вектор");
    EXPECT_EQ(report.levelTables.size(), 1u);
    EXPECT_FALSE(report.comparison);
    EXPECT_THAT(report.indices->columnHeads, ElementsAre("Величина", "Ед.", "Первичный"));
}

// The primary has no levels, so the flight name, the column head and the table title all come from
// the secondary, and its system keeps the secondary's label though it is the only one listed.
TEST_F(ReportContent, AFlightWithOnlyASecondaryIsHeadedAsTheSecondary) {
    LoadPrimary(kNoLevels, FileKind::MarlVektor);
    LoadSecondary(kSecondary, 2);
    const FlightReport report = Report();
    ASSERT_TRUE(report.indices);
    EXPECT_THAT(report.indices->columnHeads, ElementsAre("Величина", "Ед.", "Вторичный"));
    // Two flights are open, but only one has levels to show in the panel.
    EXPECT_FALSE(report.indices->twoFlights);
    EXPECT_EQ(report.header.flight, "20081230-0630.TAE03");
    EXPECT_EQ(report.header.groundSystems,
              "Наземные системы: вторичный выпуск 20081230-0630.TAE03: МАРЛ и Вектор");
    ASSERT_EQ(report.levelTables.size(), 1u);
    EXPECT_EQ(report.levelTables[0].title, "Уровни вторичного выпуска");
    EXPECT_TRUE(ReportHasLevels(report));
}

TEST_F(ReportContent, AFlightThatReadNoLevelHasNothingToReport) {
    LoadPrimary(kNoLevels, FileKind::MarlVektor);
    const FlightReport report = Report();
    EXPECT_FALSE(ReportHasLevels(report));
    EXPECT_FALSE(report.indices);
}

TEST_F(ReportContent, LevelTableShowsTheSoundingsLevelsWithTheirDewPoint) {
    LoadPrimary(kPrimary, FileKind::MarlVektor);
    const FlightReport report = Report();
    ASSERT_EQ(report.levelTables.size(), 1u);
    const ReportLevelTable& table = report.levelTables[0];
    const Sounding& sounding = *session_.Analyses().primarySounding;
    ASSERT_EQ(table.rows.size(), sounding.levels.size());
    // The fourth cell is the dew point, left open here because the loop below compares it with the
    // sounding.
    EXPECT_THAT(table.rows[0],
                ElementsAre("1000.0", "150", "15.2", ::testing::_, "87", "270", "5.0"));
    for (std::size_t i = 0; i < sounding.levels.size(); ++i) {
        char dewPoint[16];
        // The dereference needs a dew point at every level, which this fixture has. One decimal is
        // the precision the table prints.
        std::snprintf(dewPoint, sizeof dewPoint, "%.1f", *sounding.levels[i].td);
        EXPECT_EQ(table.rows[i][3], dewPoint) << i;
    }
    EXPECT_TRUE(table.analysed);
    EXPECT_THAT(report.chartPages.front().title, HasSubstr("Температура и Влажность"));
}

} // namespace
} // namespace vkt
