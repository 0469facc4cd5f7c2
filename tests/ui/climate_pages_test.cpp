// The archive panel's pages of the climatology and the diagram's climate of the month,
// over a small archive of known flights.
#include "archive/climate_csv.h"
#include "report/flight_report_content.h"
#include "tae03_flights.h"
#include "temp_folder.h"
#include "ui/app/analysis_pages.h"
#include "ui/app/main_menu.h"
#include "ui/app/main_window.h"
#include "ui/archive/archive_filter_model.h"
#include "ui/archive/archive_panel.h"
#include "ui/archive/climate_page.h"
#include "ui/archive/key_figure_series.h"
#include "ui/archive/station_report_page.h"
#include "ui/archive/time_section_view.h"
#include "ui/diagram/aerological_diagram_view.h"
#include "ui/diagram/diagram_page.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <qcustomplot.h>

namespace vkt {
namespace {

namespace fs = std::filesystem;
using test::Ascent;
using test::WriteTae03;

// Index of the 500 hPa level in a month's climate, used to pick the one value that is worked out
// by hand below.
constexpr std::size_t At500 = 4;

// Each test starts from a main window whose archive panel has scanned three flights of January
// 2009 and one of February. The tests then drive the panel's pages, or the window itself, and
// compare what is shown with figures that follow from those four flights, so adding or changing a
// flight here shifts the expected counts and means throughout.
class ClimatePages : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        // Set before the window is created, so that whatever is cached under this variable lands
        // in the test's own folder and not in the user's cache.
        setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
        WriteTae03(archive.Path() / "20090110-0000.TAE03", Ascent(-20));
        WriteTae03(archive.Path() / "20090111-0000.TAE03", Ascent(-22));
        // The second argument makes this flight end lower than the others: it is the January
        // flight that misses 100 hPa in the station report and whose top is 11800 m instead of
        // 31000 m.
        WriteTae03(archive.Path() / "20090112-0000.TAE03", Ascent(-24, 150));
        WriteTae03(archive.Path() / "20090220-1200.TAE03", Ascent(-18));
        window = std::make_unique<MainWindow>(config.Path() / "vktarchive.CNFG", 2);
        window->show();
        // The panel is opened by the visible text of its menu entry. Panel() dereferences the
        // result of findChild unchecked, so the panel has to exist in the window before the first
        // call below.
        for (QAction* action : window->Menu().Item("idAscnt1").menu()->actions())
            if (action->text() == QStringLiteral("Архив..."))
                action->trigger();
        Panel().SetFolder(archive.Path());
        // The scan goes on after SetFolder returns. If it does not finish in time, the fatal
        // assertion leaves SetUp and gtest skips the test body, while TearDown still runs.
        ASSERT_TRUE(test::WaitFor([this] { return !Panel().Scanning(); }));
        Panel().ShowSelection();
    }
    void TearDown() override {
        // The window goes first, while the cache variable and the temporary folders it may still
        // use are in place.
        window.reset();
        unsetenv("XDG_CACHE_HOME");
    }

    ArchivePanel& Panel() const { return *window->findChild<ArchivePanel*>(); }

    TempFolder archive, config, cache, output;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ClimatePages, StandBesideTheTableAndFollowItsFilter) {
    const QTabWidget& pages = Panel().Pages();
    QStringList tabs;
    for (int i = 0; i < pages.count(); ++i)
        tabs << pages.tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Таблица", "Климат", "Разрез", "Ряды", "Отчёт станции"}));

    ClimatePage& climate = Panel().Climate();
    // The list counts from 0 but ChooseMonth from 1: item 0 and ChooseMonth(1) are both January.
    EXPECT_EQ(climate.Months().item(0)->text(), "Январь (3)");
    EXPECT_EQ(climate.Months().item(1)->text(), "Февраль (1)");
    climate.ChooseMonth(1);
    const MonthClimate* january = climate.Diagram().Climate();
    ASSERT_NE(january, nullptr) << "the month's bands are drawn";
    // The mean of the three January ascents: (-20 - 22 - 24) / 3 = -22. The short flight counts
    // too, since it passes 500 hPa before it ends.
    EXPECT_DOUBLE_EQ(*january->levels[At500].t.mean, -22);
    ASSERT_FALSE(climate.Diagram().Content().primary->levels.empty());
    EXPECT_TRUE(climate.Summary().text().contains("выпусков 3"))
        << climate.Summary().text().toStdString();
    climate.ChooseMonth(3);
    EXPECT_EQ(climate.Diagram().Climate(), nullptr) << "March has no flight";
    EXPECT_TRUE(climate.Summary().text().contains("выпусков нет"));

    Panel().TextFilter().setText("20090111");
    // The filter's text takes effect some time after setText, so the test waits for the month's
    // count to change before it reads the other pages.
    ASSERT_TRUE(test::WaitFor([this] {
        return Panel().Climate().Months().item(0)->text() == "Январь (1)";
    })) << "the pages show the rows the filter keeps";
    // The report has a row per month with flights, so losing February leaves one row of the two.
    EXPECT_EQ(Panel().Report().Table().rowCount(), 1);
    EXPECT_EQ(Panel().Section().Section().Flights(), 1u);
}

TEST_F(ClimatePages, TheLaunchHoursSelectTheFlightsOfTheTableAndThePages) {
    // Calls ShowSelection itself, so the new hours are applied by the time the rows are counted
    // and no wait is needed.
    const auto rowsFor = [this](const char* hours) {
        Panel().LaunchHours().setText(QString::fromUtf8(hours));
        Panel().ShowSelection();
        return Panel().Rows().rowCount();
    };
    EXPECT_EQ(rowsFor("12"), 1) << "20090220-1200 alone";
    // A month left without flights keeps its place in the list with a zero, so the indexes of the
    // months do not move.
    EXPECT_EQ(Panel().Climate().Months().item(0)->text(), "Январь (0)");
    EXPECT_EQ(Panel().Climate().Months().item(1)->text(), "Февраль (1)");
    EXPECT_EQ(rowsFor("0, 12"), 4) << "the blanks of the operator's typing are not the fault";
    EXPECT_TRUE(Panel().LaunchHours().styleSheet().isEmpty());
    EXPECT_EQ(rowsFor("0"), 3);
    EXPECT_EQ(rowsFor("25"), 4) << "hours that are not hours filter nothing";
    EXPECT_FALSE(Panel().LaunchHours().styleSheet().isEmpty()) << "and the field says so";
    EXPECT_EQ(rowsFor(""), 4);
}

TEST_F(ClimatePages, TheSectionLeavesMissingFlightsBlank) {
    TimeSectionView& section = Panel().Section().Section();
    // A fixed size keeps the probes apart: half a day is only about 1.2% of the plot's width, a
    // few pixels here.
    section.resize(800, 400);
    ASSERT_EQ(section.Flights(), 4u);
    const QRect plot = section.PlotRect();
    // Launches at days 10, 11, 12 and 51 of 2009 (the last at noon) across the plot.
    const auto xOf = [&](double day) {
        // Days count from 1 January, so noon of 20 February is 31 + 20.5 = 51.5, the right edge,
        // and day 10 is the left. Day 30 falls at 20 / 41.5, about 0.48 of the width.
        return plot.left() + static_cast<int>((day - 10) / (51.5 - 10) * plot.width());
    };
    // The pressure axis is logarithmic from 1050 to 10 hPa, a ratio of 105. 500 hPa lies ln(2.1) /
    // ln(105), about 0.16 of the height, above the bottom; the subtraction from the height is
    // there because pixel rows grow downwards.
    const int at500 = plot.top() + static_cast<int>(std::log(1050.0 / 500) / std::log(105.0) *
                                                        plot.height() * -1 +
                                                    plot.height());
    EXPECT_TRUE(section.Filled({xOf(10.5), at500})) << "between two flights a day apart";
    EXPECT_FALSE(section.Filled({xOf(30), at500})) << "the five weeks without flights";
    // The flights on both sides are a day apart, so here it is the height and not the gap in time
    // that leaves the blank.
    EXPECT_FALSE(section.Filled({xOf(11.7), plot.top() + 3}))
        << "above 200 hPa, where the flight of the 12th ended";
    section.SetAxis(SectionAxis::Height);
    section.SetQuantity(SectionQuantity::Humidity);
    // at500 means nothing on a height axis, so the probe is a sixth of the plot above its bottom;
    // the time axis, and with it xOf, is unchanged.
    EXPECT_TRUE(section.Filled({xOf(10.5), plot.bottom() - plot.height() / 6}));
    EXPECT_FALSE(section.Filled({xOf(30), plot.bottom() - plot.height() / 6}));
}

TEST_F(ClimatePages, APointOfTheSeriesOpensItsFlight) {
    KeyFigureSeries& series = Panel().Series();
    series.resize(800, 400);
    series.ChooseFigure(2); // the top height
    ASSERT_EQ(series.Figure().currentText(), "Высота подъёма, м");
    QCustomPlot& plot = series.Plot();
    // QCustomPlot lays out its axes during a replot; without it coordsToPixels below could still
    // work from the size before the resize.
    plot.replot();
    ASSERT_EQ(plot.graph(0)->dataCount(), 4) << "a point per flight";
    EXPECT_EQ(plot.graph(1)->dataCount(), 2) << "a monthly mean per month";
    // January's three tops: (62000 + 11800) / 3 = 24600 m.
    EXPECT_DOUBLE_EQ(plot.graph(1)->data()->at(0)->value, (31000.0 * 2 + 11800) / 3);
    // The graph keeps its points sorted by time, so index 1 is the second launch, that of the
    // 11th.
    const auto point = plot.graph(0)->data()->at(1);
    const QPointF pixel = plot.graph(0)->coordsToPixels(point->key, point->value);
    const auto flight = series.FlightAt(pixel);
    ASSERT_TRUE(flight);
    EXPECT_EQ(fs::path(flight->mainFile).filename(), "20090111-0000.TAE03");
    EXPECT_FALSE(series.FlightAt(pixel + QPointF(0, 40))) << "no flight far from every point";
    // Has to exist before the signal is emitted: opening the flight raises the message quoted
    // here, and a modal box left unanswered would hold up the test.
    const test::ModalAnswerer answerer; // "….KN04 отсутствует!"
    emit series.OpenFlightRequested(*flight);
    EXPECT_EQ(window->CommandSession().Caption(), "Архив ЛОТ Vavazida(АП-версия)-20090111-0000");
}

TEST_F(ClimatePages, TheReportIsATableSavedWholeAsCsvAndPdf) {
    StationReportPage& report = Panel().Report();
    ASSERT_EQ(report.Table().rowCount(), 2);
    EXPECT_EQ(report.Table().item(0, 2)->text(), "3");
    EXPECT_EQ(report.Table().item(0, 3)->text(), "2") << "two of three reached 100 hPa";
    EXPECT_TRUE(report.Text().startsWith("Год\tМесяц\tВыпусков"));

    const fs::path csv = output.Path() / "report.csv";
    // An empty string means the file was saved; otherwise the result is the reason it was not.
    EXPECT_EQ(report.SaveCsv(csv), "");
    EXPECT_EQ(ReadFileBytes(csv).substr(0, 5), "year,");
    const fs::path pdf = output.Path() / "report.pdf";
    EXPECT_EQ(report.SavePdf(pdf), "");
    EXPECT_EQ(ReadFileBytes(pdf).substr(0, 5), "%PDF-");

    // The folder "none" is never created, so the file cannot be opened for writing.
    const fs::path nowhere = output.Path() / "none" / "report.csv";
    const QString reason = report.SaveCsv(nowhere);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(ClimatePages, TheDiagramOverlaysTheMonthOfAFlightOfTheScannedFolder) {
    const test::ModalAnswerer answerer; // "….KN04 отсутствует!"
    window->OpenPrimary(archive.Path() / "20090111-0000.TAE03", FileKind::MarlVektor);
    DiagramPage& page = window->Analysis().Diagram();
    QCheckBox& choice = page.ClimateChoice();
    ASSERT_TRUE(choice.isEnabled()) << "the folder of the flight was scanned";
    EXPECT_EQ(page.Diagram().Climate(), nullptr) << "drawn only when chosen";
    choice.setChecked(true);
    const MonthClimate* month = page.Diagram().Climate();
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->month, 1);
    // The month's climate includes the opened flight itself.
    EXPECT_EQ(month->flights, 3);
    const FlightReport report = window->Report(DiagramProjection::Emagram);
    ASSERT_FALSE(report.levelTables.empty());
    EXPECT_EQ(report.levelTables[0].anomalies.size(), report.levelTables[0].rows.size())
        << "the report's level table has the anomaly column";

    // Another January flight, so the month has a climate in the archive and only the folder
    // differs.
    TempFolder elsewhere;
    WriteTae03(elsewhere.Path() / "20090115-0000.TAE03", Ascent(-30));
    window->OpenPrimary(elsewhere.Path() / "20090115-0000.TAE03", FileKind::MarlVektor);
    EXPECT_FALSE(choice.isEnabled()) << "a folder the archive panel has not scanned";
    // The test never unchecks the box, so the anomalies and the bands must go because of the newly
    // opened flight.
    EXPECT_TRUE(window->Report(DiagramProjection::Emagram).levelTables[0].anomalies.empty());
    EXPECT_EQ(page.Diagram().Climate(), nullptr);
}

} // namespace
} // namespace vkt
