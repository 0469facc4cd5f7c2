#include "charts/series_catalogue.h"
#include "full_disk.h"
#include "settings/configuration_file.h"
#include "ui/app/chart_export_run.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_data_text.h"
#include "ui/charts/chart_image_export.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <qcustomplot.h>

#include <fstream>
#include <string>

namespace vkt {
namespace {

std::string Head(const std::filesystem::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

class ChartImageExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        catalogue.CreateChartSeries();
        for (int i = 0; i <= 10; ++i)
            catalogue.Series("rT1").AddXY(i * 10.0, 20.0 - i); // time, °C
        catalogue.Series("rU1").AddXY(50, 70);
        catalogue.Series("rU1").AddNull(40); // inside the range, never copied
        chart = std::make_unique<ChartWidget>(catalogue, ChartId::ChrtTLM);
        chart->resize(600, 400);
        chart->Sync();
    }

    SeriesCatalogue catalogue;
    std::unique_ptr<ChartWidget> chart;
    TempFolder folder;
};

struct FormatCase {
    const char* extension;
    std::string signature; // the file's first bytes
};

class ChartImageFormats : public ChartImageExportTest,
                          public testing::WithParamInterface<FormatCase> {};

TEST_P(ChartImageFormats, AreChosenByTheExtension) {
    const std::filesystem::path file =
        folder.Path() / (std::string("chart") + GetParam().extension);
    ASSERT_TRUE(SaveChartImage(*chart, file, QSize(300, 200)));
    EXPECT_EQ(Head(file, GetParam().signature.size()), GetParam().signature);
}

INSTANTIATE_TEST_SUITE_P(Extensions, ChartImageFormats,
                         testing::Values(FormatCase{".png", "\x89PNG"},
                                         FormatCase{".PNG", "\x89PNG"},
                                         FormatCase{".jpg", "\xFF\xD8\xFF"},
                                         FormatCase{".jpeg", "\xFF\xD8\xFF"},
                                         FormatCase{".pdf", "%PDF"}, FormatCase{".svg", "<?xml"}),
                         [](const auto& info) {
                             std::string name = info.param.extension + 1;
                             return name + (name[0] == 'P' ? "Upper" : "");
                         });

TEST_F(ChartImageExportTest, AnUnknownExtensionOrAMissingFolderWritesNothing) {
    EXPECT_FALSE(SaveChartImage(*chart, folder.Path() / "chart.bmpx"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "chart.bmpx"));
    EXPECT_FALSE(SaveChartImage(*chart, folder.Path() / "missing" / "chart.png"));
}

// On a full disk no format leaves a cut picture: the earlier file of the name stays and
// the failure names the file and the reason in the operator's words.
TEST_F(ChartImageExportTest, AFullDiskKeepsTheEarlierPictureAndSaysWhy) {
    FullDisk full;
    if (full.Unavailable())
        GTEST_SKIP() << *full.Unavailable();
    for (const char* name : {"chart.png", "chart.pdf", "chart.svg"}) {
        const std::filesystem::path file = full.WriteBeforeFull(name, "earlier");
        const SaveOutcome saved = SaveChartImage(*chart, file, QSize(1200, 800));
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(saved.Failure().toStdString(),
                  "Не удалось сохранить " + file.string() + ": нет места на диске");
        EXPECT_EQ(ReadFileBytes(file), "earlier") << name;
    }
    EXPECT_EQ(SaveChartImage(*chart, folder.Path() / "chart.bmpx").Failure().toStdString(),
              "Не удалось сохранить " + (folder.Path() / "chart.bmpx").string() +
                  ": рисунок сохраняется только в PNG, JPEG, PDF или SVG");
}

TEST_F(ChartImageExportTest, APngHasTheAskedSizeAndShowsTheSeries) {
    const auto file = folder.Path() / "chart.png";
    ASSERT_TRUE(SaveChartImage(*chart, file, QSize(320, 240)));
    const QImage image(QString::fromStdString(file.string()));
    EXPECT_EQ(image.size(), QSize(320, 240));
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::red))
                ++red;
    EXPECT_GT(red, 20) << "the red telemetry temperature line";
}

TEST_F(ChartImageExportTest, CopiedDataHoldsOnlyThePointsOfTheVisibleRange) {
    chart->AxisOf(AxisId::Bottom)->setRange(25, 55);
    chart->AxisOf(AxisId::Left)->setRange(0, 100);
    chart->AxisOf(AxisId::Right)->setRange(0, 100);
    // Each series under the titles of its axes, with their units, by its caption.
    EXPECT_EQ(VisibleData(*chart, catalogue).toStdString(), "Серия\tВремя, с\tT, °C\n"
                                                            "T, °C (сырая телеметрия)\t30\t17\n"
                                                            "T, °C (сырая телеметрия)\t40\t16\n"
                                                            "T, °C (сырая телеметрия)\t50\t15\n"
                                                            "Серия\tВремя, с\tU,%\n"
                                                            "U, % (сырая телеметрия)\t50\t70\n");
    chart->AxisOf(AxisId::Left)
        ->setRange(15.5, 16.5); // the temperature band leaves one point of rT1
    EXPECT_EQ(VisibleData(*chart, catalogue).toStdString(),
              "Серия\tВремя, с\tT, °C\nT, °C (сырая телеметрия)\t40\t16\nСерия\tВремя, "
              "с\tU,%\nU, % (сырая телеметрия)\t50\t70\n");
}

// A МАРЛ flight with its station file in a shown window, on the page of the level list.
class WindowChartsExport : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        test::CopyFixtures("20081231-0630", archive.Path());
        std::ofstream(archive.Path() / "20081231-0630.info")
            << "StationSynopticIndex:\t27612\r\nStationLongitude:\t37.61667\r\n"
               "StationLattitude:\t55.75\r\n";
        window = std::make_unique<MainWindow>(config.Path() / "vktarchive.CNFG", 2);
        window->resize(1198, 776);
        window->show();
        test::ModalAnswerer boxes;
        window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
        window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsPrimary));
        QApplication::processEvents();
    }

    QImage Saved(const std::filesystem::path& folder, const std::string& chart) const {
        return QImage(QString::fromStdString((folder / (chart + ".png")).string()));
    }

    TempFolder archive;
    TempFolder config;
    TempFolder out;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowChartsExport, ChartsOfHiddenPagesAreSavedAsTheirShownPagesShowThem) {
    const QStringList hidden = SaveAllCharts(window->ChartCommands(), out.Path() / "hidden");
    ASSERT_GE(hidden.size(), 8);
    const SeriesCatalogue& catalogue = window->CommandSession().Series();
    for (const ChartDefinition& chart : catalogue.Charts()) {
        if (!ChartHasData(catalogue, chart.id))
            continue;
        SCOPED_TRACE(chart.name);
        QWidget* view = window->ChartView(chart.id);
        for (int page = 0; page < window->Pages().count(); ++page)
            if (window->Pages().widget(page)->isAncestorOf(view))
                window->Pages().setCurrentIndex(page);
        QApplication::processEvents();
        const auto shownFolder = out.Path() / ("shown_" + chart.name);
        SaveAllCharts(window->ChartCommands(), shownFolder);
        const QImage shown = Saved(shownFolder, chart.name);
        ASSERT_FALSE(shown.isNull());
        // The same points; a label or a tick may fall a pixel apart.
        EXPECT_LT(test::DifferentPixels(Saved(out.Path() / "hidden", chart.name), shown),
                  shown.width() * shown.height() / 1000);
        window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsPrimary));
        QApplication::processEvents();
    }
}

TEST_F(WindowChartsExport, AHiddenChartKeepsNoPointsAfterItIsSaved) {
    ChartWidget& xy = *window->Chart(ChartId::ChrtXY);
    const QSize shownSize = window->View3D().size();
    SaveAllCharts(window->ChartCommands(), out.Path());
    EXPECT_EQ(xy.PlottedPoints("rXY1"), 0) << "a hidden page costs no memory";
    EXPECT_EQ(window->View3D().size(), shownSize) << "the 3D view on screen is not resized";
}

TEST_F(WindowChartsExport, EverySavedChartNamesItsFlightBelowThePlotButNotOnScreen) {
    ChartWidget& temperature = *window->Chart(ChartId::ChrtTemp);
    window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsTemp));
    QApplication::processEvents();
    const auto svg = out.Path() / "ChrtTemp.svg";
    ASSERT_TRUE(SaveChartView(window->ChartCommands(), ChartId::ChrtTemp, svg));
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("20081231-0630.TAE03"), std::string::npos);
    EXPECT_NE(text.find("станция 27612 (55.7500°, 37.6167°)"), std::string::npos);
    EXPECT_EQ(test::PlotOf(temperature).plotLayout()->rowCount(), 1)
        << "the chart on screen has no footer";

    // The PNG of every chart and of the 3D view: the footer line below the plot.
    for (ChartId id : {ChartId::ChrtTemp, ChartId::Chrt3D}) {
        SCOPED_TRACE(static_cast<int>(id));
        const auto with = out.Path() / "with.png";
        const auto without = out.Path() / "without.png";
        ASSERT_TRUE(SaveChartView(window->ChartCommands(), id, with, QSize(600, 400)));
        if (id == ChartId::Chrt3D)
            ASSERT_TRUE(SaveChartImage(window->View3D(), without, QSize(600, 400)));
        else
            ASSERT_TRUE(SaveChartImage(temperature, without, QSize(600, 400)));
        const QImage a(QString::fromStdString(with.string()));
        const QImage b(QString::fromStdString(without.string()));
        EXPECT_GT(test::DifferentPixels(a.copy(0, 380, 600, 20), b.copy(0, 380, 600, 20)), 100);
    }
}

TEST(ChartExportRun, IsRecognisedByItsOption) {
    const char* plain[] = {"vktarchive", "--kind", "2", "flight.TAE03"};
    const char* batch[] = {"vktarchive", "--export-charts", "out", "flight.TAE03"};
    const char* joined[] = {"vktarchive", "--export-charts=out", "flight.TAE03"};
    EXPECT_FALSE(IsChartExportRun(4, const_cast<char**>(plain)));
    EXPECT_TRUE(IsChartExportRun(4, const_cast<char**>(batch)));
    EXPECT_TRUE(IsChartExportRun(3, const_cast<char**>(joined)));
}

TEST(ChartExportRun, WritesEveryChartWithDataOfTheFlight) {
    test::EnsureApplication();
    TempFolder archive;
    TempFolder out;
    TempFolder config;
    test::CopyFixtures("20081231-0630", archive.Path());
    const QStringList arguments{
        QStringLiteral("vktarchive"),
        QStringLiteral("--export-charts"),
        QString::fromStdString((out.Path() / "charts").string()),
        QStringLiteral("--kind"),
        QStringLiteral("2"),
        QString::fromStdString((archive.Path() / "20081231-0630.TAE03").string())};
    ASSERT_EQ(RunChartExport(arguments, config.Path() / "vktarchive.CNFG"), 0);
    for (const char* name :
         {"ChrtTemp", "ChrtWind", "ChrtTLM", "ChrtCRD", "ChrtXY", "ChrtZ", "Chrt3D"}) {
        SCOPED_TRACE(name);
        const QImage image(QString::fromStdString(
            (out.Path() / "charts" / (std::string(name) + ".png")).string()));
        EXPECT_FALSE(image.isNull());
    }
    // The proportions of the page at the common size: the strips at their own width,
    // the chart beside them the rest; the 3D view at the common size.
    const std::pair<const char*, QSize> sizes[] = {
        {"ChrtTemp", QSize(1070, 800)}, {"ChrtSigTemp", QSize(130, 800)},
        {"ChrtWind", QSize(830, 800)},  {"Chrt3D", QSize(1200, 800)},
        {"ChrtXY", QSize(1200, 800)},
    };
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QImage(QString::fromStdString(
                             (out.Path() / "charts" / (std::string(name) + ".png")).string()))
                      .size(),
                  size);
    }
    EXPECT_FALSE(std::filesystem::exists(config.Path() / "vktarchive.CNFG"))
        << "a batch run leaves the viewer's configuration alone";
}

// Charts that cannot be written make the run fail with status 3, each named with its
// reason, and no picture of the folder is cut.
TEST(ChartExportRun, PicturesThatCannotBeWrittenFailTheRun) {
    FullDisk full;
    if (full.Unavailable())
        GTEST_SKIP() << *full.Unavailable();
    test::EnsureApplication();
    TempFolder archive;
    TempFolder config;
    test::CopyFixtures("20081231-0630", archive.Path());
    const auto earlier = full.WriteBeforeFull("ChrtTemp.png", "earlier");
    const QStringList arguments{
        QStringLiteral("vktarchive"),
        QStringLiteral("--export-charts"),
        QString::fromStdString(full.Path().string()),
        QStringLiteral("--kind"),
        QStringLiteral("2"),
        QString::fromStdString((archive.Path() / "20081231-0630.TAE03").string())};
    EXPECT_EQ(RunChartExport(arguments, config.Path() / "vktarchive.CNFG"), 3);
    EXPECT_EQ(ReadFileBytes(earlier), "earlier");
    for (const auto& entry : std::filesystem::directory_iterator(full.Path())) {
        if (entry.path() != earlier && entry.path().filename() != "filler") {
            EXPECT_FALSE(QImage(QString::fromStdString(entry.path().string())).isNull())
                << entry.path();
        }
    }
}

TEST(ChartExportRun, LeavesTheUsersRecentFlightsAndGeometryAlone) {
    test::EnsureApplication();
    TempFolder archive;
    TempFolder out;
    TempFolder config;
    test::CopyFixtures("20081231-0630", archive.Path());
    const std::string earlier = "[TYPE]\nDEF=2\n[RECENT]\nFile1=/arch/a.TAE03\nKind1=2\n";
    const auto cnfg = config.Write("vktarchive.CNFG", earlier);
    const QStringList arguments{
        QStringLiteral("vktarchive"), QStringLiteral("--export-charts"),
        QString::fromStdString(out.Path().string()),
        QString::fromStdString((archive.Path() / "20081231-0630.TAE03").string())};
    ASSERT_EQ(RunChartExport(arguments, cnfg), 0);
    EXPECT_EQ(config.Read("vktarchive.CNFG"), earlier);
    EXPECT_FALSE(std::filesystem::exists(UserSettingsFile())) << "no recent flight moved or added";
}

TEST(ChartExportRun, WrongArgumentsOrAFlightWithoutChartsFail) {
    test::EnsureApplication();
    TempFolder out;
    TempFolder config;
    const auto cnfg = config.Path() / "vktarchive.CNFG";
    EXPECT_EQ(
        RunChartExport({QStringLiteral("vktarchive"), QStringLiteral("--export-charts")}, cnfg), 2);
    EXPECT_EQ(RunChartExport({QStringLiteral("vktarchive"), QStringLiteral("--export-charts"),
                              QString::fromStdString(out.Path().string())},
                             cnfg),
              2);
    test::ModalAnswerer boxes;
    EXPECT_EQ(RunChartExport({QStringLiteral("vktarchive"), QStringLiteral("--export-charts"),
                              QString::fromStdString(out.Path().string()),
                              QString::fromStdString((out.Path() / "NOFLIGHT.TAE3").string())},
                             cnfg),
              1);
}

} // namespace
} // namespace vkt
