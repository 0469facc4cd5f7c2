// The window's pages of the sounding analysis on a built pair of flights: the tabs
// follow the soundings, the diagram, index panel, hodograph and comparison show the
// session's analyses, and the report's PDF holds its text as text.
#include "diagram/analysis_words.h"
#include "diagram/hodograph.h"
#include "diagram/index_rows.h"
#include "full_disk.h"
#include "temp_folder.h"
#include "tool_run.h"
#include "ui/app/analysis_pages.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_image_export.h"
#include "ui/compare/comparison_page.h"
#include "ui/diagram/aerological_diagram_view.h"
#include "ui/diagram/diagram_page.h"
#include "ui/diagram/hodograph_view.h"
#include "ui/diagram/index_panel.h"
#include "ui/report/flight_report.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTabWidget>
#include <QTableWidget>
#include <qcustomplot.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace vkt {
namespace {

constexpr const char* kPrimary = "20090701-1200.TAE03";
constexpr const char* kSecondary = "20090701-1230.TAE03";

// The text of a PDF as pdftotext (poppler-utils) reads it.
std::string PdfText(const std::filesystem::path& pdf) {
    const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        std::size_t read = 0;
        while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            text.append(buffer.data(), read);
        pclose(pipe);
    }
    return text;
}

class AnalysisPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        boxes = std::make_unique<test::ModalAnswerer>(); // once the application exists
        test::CopyFixtures("20090701", archive.Path());
        window = std::make_unique<MainWindow>(config.Path() / "vktarchive.CNFG", 2);
        window->resize(1400, 900);
    }

    void LoadPrimary() { window->OpenPrimary(archive.Path() / kPrimary); }
    void LoadSecondary() {
        window->Port().AnswerNextDialog({{archive.Path() / kSecondary}, 2});
        window->RunMenuCommand(Command::Secondary);
    }
    bool TabShown(ExtraPage page) const { return window->Pages().isTabVisible(TabIndexOf(page)); }
    AerologicalDiagramView& Diagram() const { return window->Analysis().Diagram().Diagram(); }

    TempFolder archive;
    TempFolder config;
    std::unique_ptr<test::ModalAnswerer> boxes;
    std::unique_ptr<MainWindow> window;
};

TEST_F(AnalysisPagesTest, TabsFollowTheSoundingsAfterTemperatureAndHumidity) {
    EXPECT_FALSE(TabShown(ExtraPage::tsDiagram));
    EXPECT_FALSE(TabShown(ExtraPage::tsCompare));
    EXPECT_EQ(window->Pages().tabText(TabIndexOf(ExtraPage::tsDiagram)),
              QStringLiteral("Аэрологическая диаграмма"));
    EXPECT_EQ(window->Pages().tabText(MainWindow::PageIndex(TabPage::tsTemp)),
              QStringLiteral("Температура и Влажность"));
    EXPECT_EQ(window->Pages().tabText(MainWindow::PageIndex(TabPage::tsWind)),
              QStringLiteral("Ветер"));
    LoadPrimary();
    EXPECT_TRUE(TabShown(ExtraPage::tsDiagram));
    EXPECT_FALSE(TabShown(ExtraPage::tsCompare));
    // The operator on the diagram stays there when the secondary flight comes.
    window->Pages().setCurrentIndex(TabIndexOf(ExtraPage::tsDiagram));
    LoadSecondary();
    EXPECT_TRUE(TabShown(ExtraPage::tsCompare));
    EXPECT_EQ(window->Pages().currentIndex(), TabIndexOf(ExtraPage::tsDiagram));
    ASSERT_TRUE(window->CommandSession().ActivePage().has_value()); // one of the ten
    window->RunMenuCommand(Command::ClearSecondary);
    EXPECT_TRUE(TabShown(ExtraPage::tsDiagram));
    EXPECT_FALSE(TabShown(ExtraPage::tsCompare));
    // A tab of the ten chosen by the operator still reaches the session.
    window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsWind));
    EXPECT_EQ(window->CommandSession().ActivePage(), TabPage::tsWind);
}

// The value column's text of the first row naming the quantity; empty when none.
const QTableWidgetItem* ValueOf(const QTableWidget& table, const QString& quantity) {
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, 0) && table.item(row, 0)->text() == quantity)
            return table.item(row, 2);
    return nullptr;
}

TEST_F(AnalysisPagesTest, IndexPanelShowsTheAnalysisWithNotesForMissingValues) {
    LoadPrimary();
    const SoundingAnalysis& analysis = *window->CommandSession().Analyses().primary;
    ASSERT_TRUE(analysis.surfaceBased.cape.has_value());
    IndexPanel& panel = window->Analysis().Diagram().Indices();
    const QTableWidget& table = panel.Table();
    EXPECT_EQ(table.columnCount(), 3); // no secondary: no second column
    const QTableWidgetItem* cape = ValueOf(table, QStringLiteral("CAPE"));
    ASSERT_NE(cape, nullptr);
    EXPECT_EQ(cape->text(), QString::number(*analysis.surfaceBased.cape, 'f', 0));
    EXPECT_TRUE(cape->toolTip().isEmpty());
    EXPECT_TRUE(panel.Text().startsWith(QStringLiteral("Величина\tЕдиницы\tПервичный\n")));
    LoadSecondary();
    EXPECT_EQ(table.columnCount(), 4);

    // A short flight (up to 700 hPa) has no K index: "—" with the analysis's note.
    test::CopyFixtures("20081231-0630", archive.Path());
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    const QTableWidgetItem* k = ValueOf(table, QStringLiteral("Индекс K"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->text(), QString::fromUtf8(MissingValue.data()));
    EXPECT_FALSE(k->toolTip().isEmpty());
    bool fromNotes = false;
    for (const AnalysisNote& note : window->CommandSession().Analyses().primary->notes)
        fromNotes = fromNotes || k->toolTip().contains(QString::fromStdString(NoteInRussian(note)));
    EXPECT_TRUE(fromNotes) << k->toolTip().toStdString();
}

TEST_F(AnalysisPagesTest, IndexPanelHeadsAFlightWithOnlyASecondaryAsTheSecondary) {
    const std::string levels = archive.Read(kPrimary);
    // A primary flight that reads no level: its two header lines only.
    archive.Write("20090702-1200.TAE03",
                  levels.substr(0, levels.find('\n', levels.find('\n') + 1) + 1));
    window->OpenPrimary(archive.Path() / "20090702-1200.TAE03", FileKind::MarlVektor);
    LoadSecondary();
    const IndexPanel& panel = window->Analysis().Diagram().Indices();
    ASSERT_EQ(panel.Table().columnCount(), 3);
    EXPECT_EQ(panel.Table().horizontalHeaderItem(2)->text(), QStringLiteral("Вторичный"));
}

TEST_F(AnalysisPagesTest, BackgroundIsDrawnOncePerSizeAndZoom) {
    LoadPrimary();
    AerologicalDiagramView& diagram = Diagram();
    diagram.resize(900, 700);
    QImage image(diagram.size(), QImage::Format_RGB32);
    const auto paint = [&] { diagram.render(&image); };
    paint();
    EXPECT_FALSE(diagram.BackgroundWasCached());
    paint();
    EXPECT_TRUE(diagram.BackgroundWasCached());
    diagram.WheelZoom(QPointF(400, 300), 1);
    paint();
    EXPECT_FALSE(diagram.BackgroundWasCached()); // the background follows the zoom
    paint();
    EXPECT_TRUE(diagram.BackgroundWasCached());
    diagram.resize(700, 600);
    image = QImage(diagram.size(), QImage::Format_RGB32);
    paint();
    EXPECT_FALSE(diagram.BackgroundWasCached());
}

TEST_F(AnalysisPagesTest, ZoomUndoAndTheReadoutUnderTheMouse) {
    LoadPrimary();
    AerologicalDiagramView& diagram = Diagram();
    diagram.resize(900, 700);
    const DiagramView before = diagram.CurrentView();
    diagram.ZoomRectangle({300, 300}, {500, 450});
    EXPECT_TRUE(diagram.Zoomed());
    EXPECT_LT(diagram.CurrentView().Visible().Width(), before.Visible().Width());
    diagram.ZoomRectangle({500, 450}, {300, 300}); // dragged to the left: undone
    EXPECT_FALSE(diagram.Zoomed());
    EXPECT_EQ(diagram.CurrentView(), before);

    // The readout at the pixel of the 850 hPa, 10 °C state tells that state back.
    const PixelPoint pixel = before.ToPixel(ToPlane(diagram.Projection(), {850, 10}));
    const QString text = diagram.ValuesAt({pixel.x, pixel.y});
    EXPECT_TRUE(text.startsWith(QStringLiteral("p 850.0 гПа"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("T 10.0 °C"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("θe "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("уровень "))) << text.toStdString();
    EXPECT_TRUE(diagram.ValuesAt({2, 2}).isEmpty()); // outside the plot

    // A command that changes no flight keeps the zoom; a new flight shows itself whole.
    diagram.ZoomRectangle({300, 300}, {500, 450});
    window->RunMenuCommand(Command::TdRequest);
    EXPECT_TRUE(diagram.Zoomed());
    LoadSecondary();
    EXPECT_FALSE(diagram.Zoomed());
}

TEST_F(AnalysisPagesTest, CtrlClickLiftsAParcelIntoItsOwnColumnAndEscRemovesIt) {
    LoadPrimary();
    AerologicalDiagramView& diagram = Diagram();
    diagram.resize(900, 700);
    IndexPanel& panel = window->Analysis().Diagram().Indices();
    const int columns = panel.Table().columnCount();
    const PixelPoint pixel =
        diagram.CurrentView().ToPixel(ToPlane(diagram.Projection(), {850, 10}));
    const QPointF at(pixel.x, pixel.y);
    const auto click = [&](Qt::KeyboardModifiers modifiers) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, diagram.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              modifiers);
            QCoreApplication::sendEvent(&diagram, &event);
        }
    };
    click(Qt::NoModifier); // a plain click is no zoom and no parcel
    EXPECT_FALSE(diagram.ChosenParcel());
    EXPECT_FALSE(diagram.Zoomed());

    click(Qt::ControlModifier);
    ASSERT_TRUE(diagram.ChosenParcel());
    ASSERT_FALSE(diagram.ChosenParcel()->path.empty());
    EXPECT_NEAR(diagram.ChosenParcel()->path.front().first, 850, 1.0);
    EXPECT_FALSE(diagram.Zoomed());
    ASSERT_EQ(panel.Table().columnCount(), columns + 1);
    const int chosen = columns;
    EXPECT_EQ(panel.Table().horizontalHeaderItem(chosen)->text(),
              QStringLiteral("Выбранная частица"));
    // Its LCL beside the surface-based parcel's, and from the same lift.
    bool lcl = false;
    for (int row = 0; row < panel.Table().rowCount(); ++row) {
        const QTableWidgetItem* name = panel.Table().item(row, 0);
        if (!name || name->text() != QStringLiteral("LCL: p"))
            continue;
        const QTableWidgetItem* value = panel.Table().item(row, chosen);
        ASSERT_NE(value, nullptr);
        const ParcelResult& parcel = *diagram.ChosenParcel();
        ASSERT_TRUE(parcel.lcl);
        EXPECT_EQ(value->text(), QString::number(parcel.lcl->p, 'f', 1));
        lcl = true;
        break; // the first "LCL: p" is the surface-based parcel's row
    }
    EXPECT_TRUE(lcl);
    // The parcel's path is drawn.
    QImage with(diagram.size(), QImage::Format_RGB32);
    diagram.render(&with);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&diagram, &escape);
    EXPECT_FALSE(diagram.ChosenParcel());
    EXPECT_EQ(panel.Table().columnCount(), columns);
    QImage without(diagram.size(), QImage::Format_RGB32);
    diagram.render(&without);
    EXPECT_GT(test::DifferentPixels(with, without), 100);
}

TEST_F(AnalysisPagesTest, RangeChoiceShowsTheTroposphereOrTheWholeFlight) {
    LoadPrimary();
    AerologicalDiagramView& diagram = Diagram();
    diagram.resize(900, 700);
    const auto topPressure = [&] {
        const DiagramView view = diagram.CurrentView();
        const PlaneRect& part = view.Visible();
        return FromPlane(diagram.Projection(), {(part.left + part.right) / 2, part.top}).value().p;
    };
    EXPECT_EQ(diagram.Range(), DiagramRange::Troposphere);
    EXPECT_GT(topPressure(), 60);
    EXPECT_LT(topPressure(), 100);
    QComboBox& range = window->Analysis().Diagram().RangeChoice();
    EXPECT_EQ(range.itemText(0), QStringLiteral("Тропосфера"));
    EXPECT_EQ(range.itemText(1), QStringLiteral("Весь выпуск"));
    range.setCurrentIndex(1);
    EXPECT_EQ(diagram.Range(), DiagramRange::WholeFlight);
    const double flightTop = window->CommandSession().Analyses().primarySounding->levels.back().p;
    EXPECT_LT(topPressure(), flightTop);
    EXPECT_GT(topPressure(), flightTop * 0.5);
}

TEST_F(AnalysisPagesTest, ProjectionIsRememberedInTheUsersSettings) {
    LoadPrimary();
    QComboBox& choice = window->Analysis().Diagram().ProjectionChoice();
    choice.setCurrentIndex(static_cast<int>(DiagramProjection::Tephigram));
    EXPECT_EQ(Diagram().Projection(), DiagramProjection::Tephigram);
    EXPECT_EQ(DiagramPage::RememberedProjection(), DiagramProjection::Tephigram);
    DiagramPage another;
    EXPECT_EQ(another.Diagram().Projection(), DiagramProjection::Tephigram);
    choice.setCurrentIndex(static_cast<int>(DiagramProjection::Emagram));
    EXPECT_EQ(DiagramPage::RememberedProjection(), DiagramProjection::Emagram);
}

TEST_F(AnalysisPagesTest, HodographIsColouredByHeightBand) {
    LoadPrimary();
    const HodographView& hodograph = window->Analysis().Diagram().Hodograph();
    const Sounding& sounding = *window->CommandSession().Analyses().primarySounding;
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    hodograph.Render(painter, QRectF(0, 0, 400, 400));
    painter.end();
    const double ground = sounding.levels.front().z;
    int checked = 0;
    for (int band = 0; band < HeightBandCount; ++band) {
        // A level in the middle of the band, its neighbours in the same band.
        for (std::size_t i = 1; i + 1 < sounding.levels.size(); ++i) {
            const auto bandOf = [&](std::size_t k) {
                return HeightBand(sounding.levels[k].z - ground);
            };
            if (bandOf(i - 1) != band || bandOf(i) != band || bandOf(i + 1) != band)
                continue;
            const QPointF at = hodograph.PixelOfLevel(static_cast<int>(i), QRectF(0, 0, 400, 400));
            const QColor drawn = image.pixelColor(at.toPoint());
            const QColor wanted = QColor::fromRgb(HeightBandColour(band));
            EXPECT_LT(std::abs(drawn.hue() - wanted.hue()) % 360, 20) << "band " << band;
            ++checked;
            break;
        }
    }
    EXPECT_GE(checked, 4);
}

TEST_F(AnalysisPagesTest, ComparisonPageShowsThePairsAndTheLayers) {
    LoadPrimary();
    LoadSecondary();
    const FlightComparison& comparison = *window->CommandSession().Analyses().comparison;
    ComparisonPage& page = window->Analysis().Comparison();
    ASSERT_FALSE(comparison.heightLayers.empty());
    EXPECT_EQ(page.Table().rowCount(),
              static_cast<int>(comparison.heightLayers.size() + comparison.pressureLayers.size()));
    // The layers in Russian: "0–1 км" for "0-1 km", "земля–850 гПа" for "surface-850".
    EXPECT_EQ(page.Table().item(0, 0)->text(), QStringLiteral("0–1 км"));
    const int firstPressureRow = static_cast<int>(comparison.heightLayers.size());
    ASSERT_FALSE(comparison.pressureLayers.empty());
    const QString pressureLayer = page.Table().item(firstPressureRow, 0)->text();
    EXPECT_EQ(pressureLayer, comparison.pressureLayers[0].label.starts_with("surface")
                                 ? QStringLiteral("земля–850 гПа")
                                 : QStringLiteral("850–700 гПа"))
        << pressureLayer.toStdString();
    EXPECT_EQ(page.Table().item(0, 1)->text(), QString::number(comparison.heightLayers[0].n));
    // Four panels, each with its points, its layer means and their error bars.
    ASSERT_EQ(page.Chart().axisRects().size(), 4);
    EXPECT_EQ(page.Chart().plottableCount(), 12);
    const auto* points = qobject_cast<QCPGraph*>(page.Chart().plottable(0));
    ASSERT_NE(points, nullptr);
    EXPECT_GT(points->dataCount(), 0);
    const auto* bars = qobject_cast<QCPErrorBars*>(page.Chart().plottable(2));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->dataCount(), static_cast<int>(comparison.heightLayers.size()));
    window->RunMenuCommand(Command::ClearSecondary);
    EXPECT_EQ(page.Table().rowCount(), 0);
    EXPECT_EQ(page.Chart().plottableCount(), 0);
}

TEST_F(AnalysisPagesTest, HodographNamesTheCompassPointsAndItsTextsDoNotOverlap) {
    LoadPrimary();
    LoadSecondary();
    const HodographView& hodograph = window->Analysis().Diagram().Hodograph();
    for (const QRectF bounds : {QRectF(0, 0, 240, 240), QRectF(0, 0, 620, 620)}) {
        const auto texts = hodograph.TextsIn(bounds);
        QStringList shown;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            shown << texts[i].first;
            EXPECT_TRUE(bounds.contains(texts[i].second)) << texts[i].first.toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
                    << texts[i].first.toStdString() << " on " << texts[j].first.toStdString();
        }
        for (const char* point : {"С", "В", "Ю", "З"})
            EXPECT_TRUE(shown.contains(QString::fromUtf8(point))) << point;
        EXPECT_TRUE(shown.contains(QStringLiteral("3"))) << "the height where 3 km is entered";
    }
}

TEST_F(AnalysisPagesTest, ComparisonStripsShareTheirHeightsTicksKeepApartAndTheFlightsAreNamed) {
    LoadPrimary();
    LoadSecondary();
    ComparisonPage& page = window->Analysis().Comparison();
    const QString caption = page.CaptionText();
    EXPECT_TRUE(caption.contains(QStringLiteral("вторичный − первичный"))) << caption.toStdString();
    EXPECT_TRUE(caption.contains(QString::fromLatin1(kPrimary).toUpper()) ||
                caption.contains(QString::fromLatin1(kPrimary)))
        << caption.toStdString();
    EXPECT_FALSE(caption.contains(QStringLiteral("Внимание"))) << "launched the same day";
    QCustomPlot& chart = page.Chart();
    chart.resize(560, 420); // narrow strips
    chart.replot();
    const QList<QCPAxisRect*> rects = chart.axisRects();
    ASSERT_EQ(rects.size(), 4);
    for (QCPAxisRect* rect : rects) {
        EXPECT_EQ(rect->axis(QCPAxis::atLeft)->range(), rects[0]->axis(QCPAxis::atLeft)->range());
        QCPAxis* x = rect->axis(QCPAxis::atBottom);
        const QVector<double> ticks = x->tickVector();
        const QVector<QString> labels = x->tickVectorLabels();
        ASSERT_GE(ticks.size(), 2);
        const QFontMetricsF metrics(x->tickLabelFont());
        for (int i = 1; i < ticks.size(); ++i) {
            const double apart = x->coordToPixel(ticks[i]) - x->coordToPixel(ticks[i - 1]);
            const double needed =
                (metrics.horizontalAdvance(labels[i]) + metrics.horizontalAdvance(labels[i - 1])) /
                2;
            EXPECT_GT(apart, needed)
                << labels[i - 1].toStdString() << " " << labels[i].toStdString();
        }
    }
    // A zoom of one strip's heights is the zoom of all.
    rects[2]->axis(QCPAxis::atLeft)->setRange(1, 4);
    for (QCPAxisRect* rect : rects)
        EXPECT_EQ(rect->axis(QCPAxis::atLeft)->range(), QCPRange(1, 4));
}

TEST_F(AnalysisPagesTest, ExportOfAllChartsWritesTheDiagramInEachProjection) {
    LoadPrimary();
    LoadSecondary();
    TempFolder out;
    const QStringList written = SaveAllCharts(window->ChartCommands(), out.Path());
    for (const char* name : {"Diagram_emagram.png", "Diagram_skewt.png", "Diagram_tephigram.png",
                             "Hodograph.png", "ChrtCompare.png"}) {
        EXPECT_TRUE(written.contains(QString::fromStdString((out.Path() / name).string()))) << name;
        EXPECT_EQ(QImage(QString::fromStdString((out.Path() / name).string())).isNull(), false)
            << name;
    }
    // The three projections are three different pictures.
    const QImage emagram((out.Path() / "Diagram_emagram.png").string().c_str());
    const QImage skewT((out.Path() / "Diagram_skewt.png").string().c_str());
    EXPECT_GT(test::DifferentPixels(emagram, skewT), 10000);
}

TEST_F(AnalysisPagesTest, ExportedDiagramAndHodographCarryTheChartsFooter) {
    LoadPrimary();
    TempFolder out;
    SaveAllCharts(window->ChartCommands(), out.Path());
    const QString footer = FlightFooter(window->CommandSession());
    ASSERT_TRUE(footer.contains(QStringLiteral("20090701-1200")));
    // The picture saved with all charts differs from the one without a footer in its
    // bottom strip alone.
    const auto bottomDiffers = [&](const std::filesystem::path& saved,
                                   const std::function<bool(const std::filesystem::path&)>& bare) {
        const std::filesystem::path plain = out.Path() / "plain.png";
        EXPECT_TRUE(bare(plain));
        const QImage with(QString::fromStdString(saved.string()));
        const QImage without(QString::fromStdString(plain.string()));
        EXPECT_EQ(with.size(), without.size());
        const int strip = 14;
        return test::DifferentPixels(with.copy(0, with.height() - strip, with.width(), strip),
                                     without.copy(0, with.height() - strip, with.width(), strip)) >
               50;
    };
    EXPECT_TRUE(bottomDiffers(out.Path() / "Diagram_emagram.png", [&](const auto& file) {
        return static_cast<bool>(
            Diagram().SaveImage(file, ExportWidth, ExportHeight, DiagramProjection::Emagram));
    }));
    const int side = std::min(ExportWidth, ExportHeight);
    EXPECT_TRUE(bottomDiffers(out.Path() / "Hodograph.png", [&](const auto& file) {
        return static_cast<bool>(
            window->Analysis().Diagram().Hodograph().SaveImage(file, side, side));
    }));
    // As text in a vector picture.
    const std::filesystem::path svg = out.Path() / "diagram.svg";
    ASSERT_TRUE(Diagram().SaveImage(svg, 900, 700, std::nullopt, footer));
    QFile file(QString::fromStdString(svg.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("20090701-1200")));
}

TEST_F(AnalysisPagesTest, ReportHoldsItsTextAsText) {
    LoadPrimary();
    LoadSecondary();
    const std::filesystem::path pdf = archive.Path() / "report.pdf";
    ASSERT_TRUE(SaveReportPdf(pdf, window->Report(DiagramProjection::Emagram),
                              window->ReportChartPictures()));
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) is needed";
    for (const char* expected :
         {"Отчёт о выпуске", "индекс 27612", "20090701-1200.TAE03", "01.07.2009 12:00",
          "МАРЛ и Вектор", "CAPE", "Метод:", "Уровни выпуска", "1005.0",
          "Уровни вторичного выпуска", "Тропопауза", "Максимальный ветер",
          "Температура и Влажность", "Сравнение"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    const SoundingAnalysis& analysis = *window->CommandSession().Analyses().primary;
    ASSERT_FALSE(analysis.tropopauses.empty());
    EXPECT_NE(text.find(QString::number(analysis.tropopauses[0].p, 'f', 1).toStdString()),
              std::string::npos);
    // Print and PDF items are there and enabled with a sounding.
    int enabled = 0;
    for (QAction* action : window->findChildren<QAction*>(QStringLiteral("idReport")))
        enabled += action->isEnabled();
    EXPECT_EQ(enabled, 2);
}

// Pages as pdftotext separates them.
std::vector<std::string> PdfPages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        pages.push_back(text.substr(start, feed - start));
    return pages;
}

TEST_F(AnalysisPagesTest, EveryReportPageNamesTheFlightAndItsPlace) {
    LoadPrimary();
    LoadSecondary();
    const std::filesystem::path pdf = archive.Path() / "report.pdf";
    ASSERT_TRUE(SaveReportPdf(pdf, window->Report(DiagramProjection::Emagram),
                              window->ReportChartPictures()));
    const std::vector<std::string> pages = PdfPages(PdfText(pdf));
    ASSERT_GE(pages.size(), 4u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_NE(pages[i].find("Станция 27612 · 20090701-1200.TAE03 · запуск 01.07.2009 12:00"),
                  std::string::npos)
            << "page " << i + 1;
        const std::string place =
            "стр. " + std::to_string(i + 1) + " из " + std::to_string(pages.size());
        EXPECT_NE(pages[i].find(place), std::string::npos) << place;
    }
    // The levels table has its seven columns on its upright page.
    for (const char* head : {"P, гПа", "Td, °C", "D, °", "V, м/с"})
        EXPECT_NE(pages[2].find(head), std::string::npos) << head;
    // Page 1 lies in landscape, the levels table's pages upright.
    const std::string sizes = RunTool("pdfinfo -f 1 -l 3 '" + pdf.string() + "'").out;
    EXPECT_NE(sizes.find("Page    1 size:  842 x 595 pts"), std::string::npos) << sizes;
    EXPECT_NE(sizes.find("Page    3 size:  595 x 842 pts"), std::string::npos) << sizes;
    // The diagram takes at least 60 % of page 1's sheet, the index panel beside it.
    const FirstPageLayout layout = LayOutFirstPage();
    EXPECT_GE(layout.diagram.width() * layout.diagram.height(),
              0.6 * layout.sheet.width() * layout.sheet.height());
    EXPECT_GE(layout.sideColumn.left(), layout.diagram.right());
}

TEST_F(AnalysisPagesTest, PrintedReportTurnsItsPagesAsThePdfDoes) {
    LoadPrimary();
    const std::filesystem::path file = archive.Path() / "printed.pdf";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    printer.setResolution(96);
    const FlightReport report = window->Report(DiagramProjection::Emagram);
    ASSERT_TRUE(PaintReport(printer, report, window->ReportChartPictures()));
    const std::string sizes = RunTool("pdfinfo -f 1 -l 3 '" + file.string() + "'").out;
    EXPECT_NE(sizes.find("Pages:           " + std::to_string(ReportPageCount(report))),
              std::string::npos)
        << sizes;
    EXPECT_NE(sizes.find("Page    1 size:  842 x 595 pts"), std::string::npos) << sizes;
    EXPECT_NE(sizes.find("Page    3 size:  595 x 842 pts"), std::string::npos) << sizes;
}

// A run of vktarchive --report with the user's settings in the folder settings.
ProgramRun RunReport(const TempFolder& settings, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"--report"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProgram(VKT_BIN_DIR "/vktarchive", all, settings,
                      "QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='" + settings.Path().string() +
                          "'");
}

TEST_F(AnalysisPagesTest, ReportRunDrawsTheProjectionChosenLastOrAskedFor) {
    TempFolder settings;
    settings.Write("vktarchive/vktarchive.ini", "[diagram]\nprojection=tephigram\n");
    const std::string flight = (archive.Path() / kPrimary).string();
    const std::string pdf = (archive.Path() / "projection.pdf").string();
    const struct {
        std::vector<std::string> arguments;
        const char* title;
    } cases[] = {{{pdf, flight}, "Тефиграмма"},
                 {{pdf, "--projection", "skewt", flight}, "Skew-T log-p"},
                 {{pdf, "--projection", "emagram", flight}, "Эмаграмма"}};
    for (const auto& [arguments, title] : cases) {
        ASSERT_EQ(RunReport(settings, arguments).exitCode, 0) << title;
        const std::vector<std::string> pages = PdfPages(PdfText(pdf));
        ASSERT_FALSE(pages.empty());
        EXPECT_NE(pages[0].find(title), std::string::npos) << title;
    }
    const std::string unknown = (archive.Path() / "unknown.pdf").string();
    const ProgramRun stuve = RunReport(settings, {unknown, "--projection", "stuve", flight});
    EXPECT_EQ(stuve.exitCode, 2);
    EXPECT_NE(stuve.err.find("stuve"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(unknown));
}

TEST_F(AnalysisPagesTest, ReportRunOfAFlightWithoutLevelsFailsAndWritesNothing) {
    TempFolder settings;
    const std::string empty = archive.Write("20090702-1200.TAE03", "").string();
    const std::string pdf = (archive.Path() / "empty.pdf").string();
    const ProgramRun run = RunReport(settings, {pdf, "--kind", "2", empty});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_NE(run.err.find("Отчёт не записан"), std::string::npos) << run.err;
}

TEST_F(AnalysisPagesTest, ReportFromTheCommandLineWithoutAWindow) {
    const std::filesystem::path pdf = archive.Path() / "batch.pdf";
    const std::string command =
        "QT_QPA_PLATFORM=offscreen '" VKT_BIN_DIR "/vktarchive' --report '" + pdf.string() +
        "' --kind 2 '" + (archive.Path() / kPrimary).string() + "' --secondary '" +
        (archive.Path() / kSecondary).string() + "' --entry 2 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Уровни вторичного выпуска"), std::string::npos);
    EXPECT_NE(text.find("Приземная частица"), std::string::npos);
    const std::string unusable =
        "QT_QPA_PLATFORM=offscreen '" VKT_BIN_DIR "/vktarchive' --report >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(unusable.c_str())), 2);
}

// "Печать..." into a file writes the PDF whole, and on a full disk keeps the earlier
// file and names the reason.
TEST_F(AnalysisPagesTest, PrintingIntoAFileWritesItWholeOrNamesWhyNot) {
    LoadPrimary();
    QPrinter printer;
    printer.setResolution(96);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path pdf = archive.Path() / "printed.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    window->Analysis().PrintReportOn(printer);
    EXPECT_NE(PdfText(pdf).find("Уровни выпуска"), std::string::npos);
    FullDisk full;
    if (full.Unavailable())
        GTEST_SKIP() << *full.Unavailable();
    const std::filesystem::path kept = full.WriteBeforeFull("printed.pdf", "earlier");
    printer.setOutputFileName(QString::fromStdString(kept.string()));
    const qsizetype shown = boxes->Texts().size();
    window->Analysis().PrintReportOn(printer);
    EXPECT_EQ(ReadFileBytes(kept), "earlier");
    ASSERT_EQ(boxes->Texts().size(), shown + 1);
    EXPECT_EQ(boxes->Texts().back().toStdString(),
              "Не удалось сохранить " + kept.string() + ": нет места на диске");
}

// A report that cannot be written ends the run with status 3 and the reason, and the
// earlier report of that name is kept.
TEST_F(AnalysisPagesTest, AReportOnAFullDiskKeepsTheEarlierOne) {
    FullDisk full;
    if (full.Unavailable())
        GTEST_SKIP() << *full.Unavailable();
    const std::filesystem::path pdf = full.WriteBeforeFull("report.pdf", "earlier");
    const SaveOutcome saved = SaveReportPdf(pdf, window->Report(DiagramProjection::Emagram),
                                            window->ReportChartPictures());
    EXPECT_EQ(saved.Failure().toStdString(),
              "Не удалось сохранить " + pdf.string() + ": нет места на диске");
    const std::string command =
        "QT_QPA_PLATFORM=offscreen '" VKT_BIN_DIR "/vktarchive' --report '" + pdf.string() +
        "' --kind 2 '" + (archive.Path() / kPrimary).string() + "' >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 3);
    EXPECT_EQ(ReadFileBytes(pdf), "earlier");
}

} // namespace
} // namespace vkt
