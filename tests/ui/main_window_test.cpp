#include "charts/series_catalogue.h"
#include "ui/app/main_menu.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/day_time_ticker.h"
#include "ui/charts/track_view_3d.h"
#include "ui/primary/level_list_box.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace vkt {
namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    std::unique_ptr<MainWindow> NewWindow(std::optional<int> kind = std::nullopt) {
        return std::make_unique<MainWindow>(config.Path() / "vktarchive.CNFG", kind);
    }

    // What the window shows agrees with the session: caption, menu, tabs, active page,
    // list lines and the points of every chart's series.
    static void ExpectWindowShowsSession(MainWindow& window) {
        Session& session = window.CommandSession();
        EXPECT_EQ(Utf8(window.windowTitle()), session.Caption());
        for (MenuItem item : AllMenuItems)
            EXPECT_EQ(window.Menu().Item(std::string(MenuItemName(item))).isEnabled(),
                      session.Enabled(item))
                << MenuItemName(item);
        EXPECT_EQ(window.Menu().Item("mniTDRequest").isChecked(), session.TdRequest());
        for (Command command : AllCommands) // the items that follow the data, not an item
            if (!EnablingItem(command)) {
                EXPECT_EQ(window.Menu().Item(std::string(CommandName(command))).isEnabled(),
                          session.CanRun(command))
                    << CommandName(command);
            }
        for (TabPage page : AllTabPages)
            EXPECT_EQ(window.Pages().isTabVisible(MainWindow::PageIndex(page)),
                      session.TabShown(page))
                << TabPageName(page);
        if (session.ActivePage()) {
            EXPECT_EQ(window.Pages().currentIndex(), MainWindow::PageIndex(*session.ActivePage()));
        }
        EXPECT_EQ(window.PrimaryList().count(), static_cast<int>(session.PrimaryLines().size()));
        EXPECT_EQ(window.SecondaryList().count(),
                  static_cast<int>(session.SecondaryLines().size()));
        for (const ChartSeries* series : session.Series().AllSeries()) {
            int drawn = series->Count();
            if (!series->Look().gapsAtNulls)
                for (int i = 0; i < series->Count(); ++i)
                    drawn -= series->IsNull(i);
            const int plotted = series->Chart() == ChartId::Chrt3D
                                    ? window.View3D().PlottedPoints(series->Name())
                                    : window.Chart(series->Chart())->PlottedPoints(series->Name());
            EXPECT_EQ(plotted, drawn) << series->Name();
        }
    }

    TempFolder config;
    TempFolder archive;
};

TEST_F(MainWindowTest, StartsWithNothingLoadedAndTheDefaultSettings) {
    auto window = NewWindow();
    EXPECT_EQ(Utf8(window->windowTitle()), "Архив ЛОТ Vavazida(АП-версия)");
    EXPECT_EQ(window->CommandSession().FileKind(), FileKind::AvkAp);
    EXPECT_FALSE(window->Menu().Item("mniTDRequest").isChecked());
    EXPECT_TRUE(window->Menu().Item("idPrimary").isEnabled());
    for (const char* id : {"idPrimaryPrev", "idSecondary", "idExportTraj", "idClearSecondary"})
        EXPECT_FALSE(window->Menu().Item(id).isEnabled()) << id;
    EXPECT_FALSE(window->Menu().Item("idSmoothVAsc").isVisible());
    for (TabPage page : AllTabPages)
        EXPECT_FALSE(window->Pages().isTabVisible(MainWindow::PageIndex(page)));
    EXPECT_EQ(window->minimumSize(), QSize(640, 776));
    ExpectWindowShowsSession(*window);
}

TEST_F(MainWindowTest, AnEmptyWindowTellsHowToOpenAFlightWhereItsFirstPageWillBe) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto window = NewWindow(2);
    window->show();
    QApplication::processEvents();
    const auto* hint = window->findChild<QLabel*>(QStringLiteral("EmptyWindowHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    for (const char* way : {"«Выпуск»", "перетащите", "«Последние выпуски»"})
        EXPECT_TRUE(hint->text().contains(QString::fromUtf8(way))) << way;
    EXPECT_GT(hint->width(), window->width() / 2);

    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    EXPECT_FALSE(hint->isVisible()) << "the pages of the flight instead";
    window->RunMenuCommand(Command::ClearSecondary);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(MainWindowTest, EveryWayOfClosingWritesTheFileKindAndTheCheckMark) {
    const std::filesystem::path file = config.Path() / "vktarchive.CNFG";
    {
        auto window = NewWindow(); // no configuration yet: the defaults are written
        window->close();
    }
    const std::string defaults = ReadFileBytes(file);
    EXPECT_NE(defaults.find("DEF=1"), std::string::npos) << defaults;
    EXPECT_NE(defaults.find("TDRequest=0"), std::string::npos) << defaults;

    const std::function<void(MainWindow&)> ways[] = {
        [](MainWindow& window) { window.close(); }, // the close box
        [](MainWindow& window) { window.Menu().Item("idExit1").trigger(); },
        [](MainWindow&) {}, // the window is destroyed (the program ends)
    };
    bool request = false;
    for (const auto& close : ways) {
        request = !request;
        {
            auto window = NewWindow(request ? 4 : 2);
            window->RunMenuCommand(Command::TdRequest);
            EXPECT_EQ(window->Menu().Item("mniTDRequest").isChecked(), request);
            close(*window);
        }
        const std::string text = ReadFileBytes(file);
        EXPECT_NE(text.find(request ? "DEF=4" : "DEF=2"), std::string::npos) << text;
        EXPECT_NE(text.find(request ? "TDRequest=1" : "TDRequest=0"), std::string::npos) << text;
        auto reopened = NewWindow();
        EXPECT_EQ(reopened->Menu().Item("mniTDRequest").isChecked(), request);
        EXPECT_EQ(reopened->CommandSession().FileKind(),
                  request ? FileKind::TuCrd : FileKind::MarlVektor);
    }
}

struct FlightCase {
    const char* prefix;
    const char* file;
    int kind;
    bool levels; // processed levels on the temperature and wind pages
};

TEST_F(MainWindowTest, AFlightOfEachKindIsShownOnItsPagesAndCharts) {
    const FlightCase cases[] = {
        {"20090105-1130", "20090105-1130.TAE3", 1, true},
        {"20081231-0630", "20081231-0630.TAE03", 2, true},
        {"20081231-0630", "20081231-0630.RAW", 3, false},
        {"20081231-0630", "20081231-0630.CRD", 4, false},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        test::CopyFixtures(c.prefix, folder.Path());
        auto window = NewWindow(c.kind);
        window->resize(1198, 776);
        test::ModalAnswerer boxes;
        window->OpenPrimary(folder.Path() / c.file);
        EXPECT_TRUE(boxes.Texts().isEmpty()) << Utf8(boxes.Texts().join('|'));
        const std::string base = std::filesystem::path(c.file).stem().string();
        EXPECT_EQ(Utf8(window->windowTitle()), "Архив ЛОТ Vavazida(АП-версия)-" + base);
        EXPECT_TRUE(window->Menu().Item("idSecondary").isEnabled());
        EXPECT_EQ(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsTemp)), c.levels);
        EXPECT_TRUE(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsTLM)));
        EXPECT_TRUE(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsXY)));
        ExpectWindowShowsSession(*window);
    }
}

TEST_F(MainWindowTest, ExportSubmenuWritesTheChosenFiles) {
    test::CopyFixtures("20081231-0630", archive.Path());
    archive.Write("20081231-0630.info", "StationLongitude:\t37.6\r\nStationLattitude:\t55.7\r\n"
                                        "StationSynopticIndex:\t27612\r\n");
    auto window = NewWindow(2);
    EXPECT_FALSE(window->Menu().Item("idExportData").isEnabled());
    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    EXPECT_TRUE(window->Menu().Item("idExportData").isEnabled());
    TempFolder out;
    for (Command command : {Command::ExportLevelsCsv, Command::ExportGpx, Command::ExportNetcdf,
                            Command::ExportIgra2, Command::ExportBufr}) {
        const std::string name(CommandName(command));
        FileDialogAnswer answer;
        answer.files.push_back(out.Path() / name);
        window->Port().AnswerNextDialog(answer);
        window->Menu().Item(name).trigger();
        EXPECT_TRUE(std::filesystem::is_regular_file(out.Path() / name)) << name;
    }
    EXPECT_EQ(Utf8(boxes.Texts().join('|')),
              "Таблица уровней OK!|GPX OK!|netCDF OK!|IGRA 2 OK!|BUFR OK!");
    ExpectWindowShowsSession(*window);
}

TEST_F(MainWindowTest, LevelTextIsShownDecodedFromItsCodePage) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto window = NewWindow(2);
    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    const QList<QListWidgetItem*> kn =
        window->PrimaryList().findItems(QStringLiteral("KN-04 ТЕКСТ ВЫПУСКА"), Qt::MatchExactly);
    EXPECT_EQ(kn.size(), 1);
    EXPECT_TRUE(window->PrimaryList()
                    .findItems(QStringLiteral("ВЫПУСК 31.12.2008"), Qt::MatchContains)
                    .size() == 1);
}

TEST_F(MainWindowTest, ASecondaryFlightIsDrawnOverThePrimaryAndClearedAgain) {
    test::CopyFixtures("20081231-0630", archive.Path());
    test::CopyFixtures("20090105-1130", archive.Path());
    auto window = NewWindow(2);
    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    window->Port().AnswerNextDialog({{archive.Path() / "20090105-1130.TAE3"}, 1});
    window->RunMenuCommand(Command::Secondary);
    EXPECT_EQ(Utf8(window->windowTitle()),
              "Архив ЛОТ Vavazida(АП-версия)-20081231-0630/20090105-1130");
    EXPECT_TRUE(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsSec)));
    EXPECT_GT(window->Chart(ChartId::ChrtTemp)->PlottedPoints("T2"), 0);
    ExpectWindowShowsSession(*window);

    window->RunMenuCommand(Command::ClearSecondary);
    EXPECT_FALSE(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsSec)));
    EXPECT_EQ(window->Chart(ChartId::ChrtTemp)->PlottedPoints("T2"), 0);
    EXPECT_FALSE(window->Menu().Item("idClearSecondary").isEnabled());
    ExpectWindowShowsSession(*window);
}

TEST_F(MainWindowTest, ABufrMessageIsOverlaidAsTheSecondaryFlight) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto window = NewWindow(2);
    test::ModalAnswerer boxes;
    EXPECT_FALSE(window->Menu().Item("idSecondaryBufr").isEnabled());
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    ASSERT_TRUE(window->Menu().Item("idSecondaryBufr").isEnabled());
    TempFolder out;
    window->Port().AnswerNextDialog({{out.Path() / "flight.bufr"}, 1});
    window->RunMenuCommand(Command::ExportBufr);
    window->Port().AnswerNextDialog({{out.Path() / "flight.bufr"}, 1});
    window->Menu().Item("idSecondaryBufr").trigger();
    EXPECT_EQ(Utf8(window->windowTitle()), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630/FLIGHT");
    EXPECT_TRUE(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsSec)));
    EXPECT_GT(window->Chart(ChartId::ChrtTemp)->PlottedPoints("T2"), 0);
    EXPECT_TRUE(window->CommandSession().Analyses().comparison);
    ExpectWindowShowsSession(*window);
}

TEST_F(MainWindowTest, AFlightNamedAtStartLeavesTheNextDialogToTheOperator) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto window = NewWindow(2);
    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    window->RunMenuCommand(Command::Secondary);
    EXPECT_EQ(boxes.DialogTitles(), QStringList{QStringLiteral("Выбор выпуска")});
    EXPECT_EQ(Utf8(window->windowTitle()), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
}

TEST_F(MainWindowTest, ALoadUndoesTheZoomOfTheCharts) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto window = NewWindow(2);
    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    ChartWidget& temperature = *window->Chart(ChartId::ChrtTemp);
    const QCPRange whole = temperature.AxisOf(AxisId::Bottom)->range();
    temperature.AxisOf(AxisId::Bottom)
        ->setRange(whole.lower, whole.center()); // the operator's zoom
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    // The whole profile again (the margins for the markers may differ by a pixel).
    EXPECT_NEAR(temperature.AxisOf(AxisId::Bottom)->range().lower, whole.lower, whole.size() / 100);
    EXPECT_NEAR(temperature.AxisOf(AxisId::Bottom)->range().upper, whole.upper, whole.size() / 100);
}

TEST_F(MainWindowTest, AChartOnAHiddenPageHoldsNoPointsUntilItsPageIsShown) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto window = NewWindow(2);
    window->show();
    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    ChartWidget& coordinates = *window->Chart(ChartId::ChrtCRD);
    const int range = window->CommandSession().Series().Series("rD1").Count();
    ASSERT_GT(range, 0);
    const std::pair<TabPage, int> steps[] = {
        {TabPage::tsCRD, range}, {TabPage::tsPrimary, 0}, {TabPage::tsCRD, range}};
    for (const auto& [page, plotted] : steps) {
        window->Pages().setCurrentIndex(MainWindow::PageIndex(page));
        EXPECT_EQ(coordinates.PlottedPoints("rD1"), plotted) << TabPageName(page);
    }
}

TEST_F(MainWindowTest, ChoosingATabMakesItTheActivePageOfTheSession) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto window = NewWindow(2);
    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsCRD));
    EXPECT_EQ(window->CommandSession().ActivePage(), TabPage::tsCRD);
}

TEST_F(MainWindowTest, EveryChartOfALoadedFlightIsDrawn) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto empty = NewWindow(2);
    auto loaded = NewWindow(2);
    test::ModalAnswerer boxes;
    loaded->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    for (const ChartDefinition& chart : loaded->CommandSession().Series().Charts()) {
        bool hasPoints = false;
        for (const ChartSeries* series : loaded->CommandSession().Series().SeriesOfChart(chart.id))
            hasPoints = hasPoints || !series->Empty();
        if (!hasPoints)
            continue;
        SCOPED_TRACE(chart.name);
        for (MainWindow* window : {empty.get(), loaded.get()})
            window->ChartView(chart.id)->resize(chart.stripWidth > 0 ? chart.stripWidth : 800, 600);
        EXPECT_GT(test::DifferentPixels(empty->ChartView(chart.id)->grab().toImage(),
                                        loaded->ChartView(chart.id)->grab().toImage()),
                  300);
    }
}

TEST_F(MainWindowTest, PeriodsOfATdFileAreDrawnAgainstTheTimeOfDay) {
    test::CopyFixtures("20081231-0630", archive.Path());
    auto window = NewWindow(2);
    window->RunMenuCommand(Command::TdRequest);
    test::ModalAnswerer boxes;
    window->Port().AnswerNextDialog({{archive.Path() / "20081231-0630.TAE03"}, 2});
    window->Port().AnswerNextDialog({{archive.Path() / "20081231-0630.TD"}, 1});
    window->RunMenuCommand(Command::Primary);
    EXPECT_TRUE(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsTD)));
    ChartWidget& periods = *window->Chart(ChartId::ChrtTD);
    EXPECT_NE(dynamic_cast<DayTimeTicker*>(periods.AxisOf(AxisId::Bottom)->ticker().data()),
              nullptr);
    EXPECT_GT(periods.PlottedPoints("Tr"), 0);
    ExpectWindowShowsSession(*window);
}

TEST(ContinuousTimesOfDay, TimesPastMidnightGoOnPast24Hours) {
    const double minute = 1.0 / 1440;
    const struct {
        const char* name;
        std::vector<double> read;
        std::vector<double> drawn;
    } cases[] = {
        {"same day", {0.25, 0.5, 0.75}, {0.25, 0.5, 0.75}},
        {"across midnight",
         {1 - 2 * minute, 1 - minute, 0, minute},
         {1 - 2 * minute, 1 - minute, 1, 1 + minute}},
        {"across midnight, sorted by time of day",
         {0, minute, 1 - minute},
         {1, 1 + minute, 1 - minute}},
        {"a small step back stays", {0.5, 0.5 - minute, 0.5}, {0.5, 0.5 - minute, 0.5}},
        {"spread over the day, no gap of half a day", {0.1, 0.4, 0.7, 0.95}, {0.1, 0.4, 0.7, 0.95}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> drawn = ContinuousTimesOfDay(c.read);
        ASSERT_EQ(drawn.size(), c.drawn.size()) << c.name;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i], c.drawn[i], 1e-12) << c.name << " " << i;
    }
    EXPECT_EQ(DayTimeTicker::Label(1 + minute).toStdString(), "0:1:0") << "labels are times of day";
}

TEST_F(MainWindowTest, PeriodsAcrossMidnightAreOneContinuousCurve) {
    test::CopyFixtures("20081231-0630", archive.Path());
    {
        std::ofstream td(archive.Path() / "23590000-2330.TD");
        for (int second = -120; second <= 120; second += 2) {
            const int time = (second + 86400) % 86400;
            const int change = second / 2; // each period changes at every line
            char clock[16];
            std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", time / 3600, (time / 60) % 60,
                          time % 60);
            td << "  " << clock << "  " << 1250 + change << ' ' << 900 + change << ' '
               << 1020 + change << ' ' << 950 + change << '\n';
        }
    }
    auto window = NewWindow(2);
    window->RunMenuCommand(Command::TdRequest);
    test::ModalAnswerer boxes;
    window->Port().AnswerNextDialog({{archive.Path() / "20081231-0630.TAE03"}, 2});
    window->Port().AnswerNextDialog({{archive.Path() / "23590000-2330.TD"}, 1});
    window->RunMenuCommand(Command::Primary);
    ChartWidget& periods = *window->Chart(ChartId::ChrtTD);
    const QCPRange shown = periods.AxisOf(AxisId::Bottom)->range();
    EXPECT_GT(shown.lower, 1 - 3.0 / 1440) << "not from 0:00";
    EXPECT_LT(shown.upper, 1 + 3.0 / 1440) << "not to 24:00";
    QCPAbstractPlottable* reference = periods.Curve("Tr");
    ASSERT_NE(reference, nullptr);
    const QCPPlottableInterface1D& points = *reference->interface1D();
    ASSERT_EQ(points.dataCount(), 121);
    EXPECT_EQ(DayTimeTicker::Label(points.dataMainKey(120)).toStdString(), "0:2:0");
    for (int i = 1; i < points.dataCount(); ++i)
        EXPECT_NEAR(points.dataMainKey(i) - points.dataMainKey(i - 1), 2.0 / 86400, 1e-9) << i;
    const ChartSeries& read = window->CommandSession().Series().Series("Tr");
    EXPECT_LT(*std::min_element(read.XValues().begin(), read.XValues().end()), 0.01)
        << "the series keeps the times as read";
}

TEST_F(MainWindowTest, ChartsShowTheirHintsExceptTheWindCharts) {
    auto window = NewWindow();
    EXPECT_EQ(window->Chart(ChartId::ChrtTemp)->toolTip(),
              QStringLiteral("Обработанные температура и влажность"));
    EXPECT_EQ(window->Chart(ChartId::ChrtCRD)->toolTip(), QStringLiteral("Угловые координаты"));
    for (ChartId wind : {ChartId::ChrtWind, ChartId::chrtSigDV, ChartId::chrtSigWind})
        EXPECT_TRUE(window->Chart(wind)->toolTip().isEmpty());
}

TEST(QtTexts, TheDialogsOwnButtonsSpeakRussian) {
    test::EnsureApplication();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
}

// An object whose event handler fails as a command's unforeseen error would.
class FailingReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Файл не читается");
        return QObject::event(event);
    }
};

TEST_F(MainWindowTest, AnUncaughtErrorIsShownInTheErrorBoxAndTheProgramGoesOn) {
    FailingReceiver receiver;
    test::ModalAnswerer boxes;
    QEvent failing(QEvent::User);
    EXPECT_NO_THROW(QApplication::sendEvent(&receiver, &failing));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Файл не читается")});
}

} // namespace
} // namespace vkt
