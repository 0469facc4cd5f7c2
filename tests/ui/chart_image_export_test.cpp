#include "charts/series_catalogue.h"
#include "ui/chart_image_export.h"
#include "ui/chart_widget.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QImage>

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
    ASSERT_TRUE(SaveChartImage(*chart, file, 300, 200));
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

TEST_F(ChartImageExportTest, APngHasTheAskedSizeAndShowsTheSeries) {
    const auto file = folder.Path() / "chart.png";
    ASSERT_TRUE(SaveChartImage(*chart, file, 320, 240));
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
    chart->xAxis->setRange(25, 55);
    chart->yAxis->setRange(0, 100);
    chart->yAxis2->setRange(0, 100);
    EXPECT_EQ(VisibleData(*chart, catalogue).toStdString(), "Серия\tX\tY\n"
                                                            "rT1\t30\t17\n"
                                                            "rT1\t40\t16\n"
                                                            "rT1\t50\t15\n"
                                                            "rU1\t50\t70\n");
    chart->yAxis->setRange(15.5, 16.5); // the temperature band leaves one point of rT1
    EXPECT_EQ(VisibleData(*chart, catalogue).toStdString(),
              "Серия\tX\tY\nrT1\t40\t16\nrU1\t50\t70\n");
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
    EXPECT_FALSE(std::filesystem::exists(config.Path() / "vktarchive.CNFG"))
        << "a batch run leaves the viewer's configuration alone";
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
