#include "ui/charts/chart_image_export.h"

#include "commands/chart_footer.h"
#include "ui/app/analysis_pages.h"
#include "ui/app/batch_run.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"
#include "ui/shared/path_text.h"
#include "ui/shared/saved_file.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <iostream>

namespace vkt {
QString ImageFileFilter() {
    return QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;PDF (*.pdf);;SVG (*.svg)");
}

namespace {

// The picture in the file's format, composed in memory; false when it could not be drawn.
bool ComposePicture(const ChartDrawing& drawing, const QString& extension, QSize size,
                    const QString& title, QBuffer& bytes) {
    QCPPainter painter;
    if (extension == QLatin1String(".png") || extension == QLatin1String(".jpg") ||
        extension == QLatin1String(".jpeg")) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        if (!painter.begin(&image))
            return false;
        drawing(painter, size);
        painter.end();
        return image.save(&bytes, extension == QLatin1String(".png") ? "PNG" : "JPG");
    }
    if (extension == QLatin1String(".pdf")) {
        QPdfWriter pdf(&bytes);
        pdf.setResolution(72); // one point of the page for one pixel of the chart
        pdf.setTitle(title);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        if (!painter.begin(&pdf))
            return false;
        painter.setMode(QCPPainter::pmVectorized);
        drawing(painter, size);
        return painter.end();
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(title);
    if (!painter.begin(&svg))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    drawing(painter, size);
    return painter.end();
}

} // namespace

SaveOutcome SaveChartPicture(const ChartDrawing& drawing, const std::filesystem::path& file,
                             QSize size, const QString& title) {
    const QString extension = QString::fromStdString(file.extension().string()).toLower();
    if (!QStringList{".png", ".jpg", ".jpeg", ".pdf", ".svg"}.contains(extension))
        return NotComposed(file,
                           QStringLiteral("рисунок сохраняется только в PNG, JPEG, PDF или SVG"));
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!ComposePicture(drawing, extension, size, title, bytes))
        return NotComposed(file, QStringLiteral("рисунок не удалось нарисовать"));
    bytes.close();
    return SaveFileBytes(file, bytes.data());
}

SaveOutcome SaveChartImage(ChartWidget& chart, const std::filesystem::path& file, QSize size,
                           const QString& footer) {
    return SaveChartPicture(
        [&](QCPPainter& painter, QSize at) { chart.Render(painter, at, footer); }, file,
        size.isEmpty() ? chart.size() : size, chart.objectName());
}

SaveOutcome SaveChartImage(TrackView3D& view, const std::filesystem::path& file, QSize size,
                           const QString& footer) {
    return SaveChartPicture(
        [&](QCPPainter& painter, QSize at) { view.Render(painter, at, footer); }, file,
        size.isEmpty() ? view.size() : size, view.objectName());
}

QString FlightFooter(MainWindow& window) {
    const Session& session = window.CommandSession();
    return QString::fromStdString(
        ChartFooter(session.Store(), session.Enabled(MenuItem::idClearSecondary)));
}

SaveOutcome SaveChartView(MainWindow& window, ChartId chart, const std::filesystem::path& file,
                          QSize size) {
    if (ChartWidget* plot = window.Chart(chart))
        return SaveChartImage(*plot, file, size, FlightFooter(window));
    return SaveChartImage(window.View3D(), file, size, FlightFooter(window));
}

QSize ExportSize(const SeriesCatalogue& catalogue, ChartId chart) {
    const ChartDefinition& definition = catalogue.Chart(chart);
    if (definition.stripWidth > 0)
        return {definition.stripWidth, ExportHeight};
    int width = ExportWidth;
    for (const ChartDefinition& other : catalogue.Charts())
        if (other.tabCaption == definition.tabCaption && other.stripWidth > 0)
            width -= other.stripWidth;
    return {width, ExportHeight};
}

bool ChartHasData(const SeriesCatalogue& catalogue, ChartId chart) {
    for (const ChartSeries* series : catalogue.SeriesOfChart(chart))
        if (!series->Empty())
            return true;
    return false;
}

std::vector<ChartPictureFile> ChartPictureFiles(const SeriesCatalogue& catalogue,
                                                const std::filesystem::path& folder) {
    std::vector<ChartPictureFile> files;
    for (const ChartDefinition& definition : catalogue.Charts())
        if (ChartHasData(catalogue, definition.id))
            files.push_back({definition.id, folder / (definition.name + ".png")});
    return files;
}

QStringList SaveAllCharts(MainWindow& window, const std::filesystem::path& folder,
                          QStringList* failures) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    QStringList written;
    const SeriesCatalogue& catalogue = window.CommandSession().Series();
    for (const auto& [chart, file] : ChartPictureFiles(catalogue, folder)) {
        if (const SaveOutcome saved =
                SaveChartView(window, chart, file, ExportSize(catalogue, chart)))
            written << PathText(file);
        else if (failures)
            *failures << saved.Failure();
    }
    written << SaveAnalysisCharts(window, folder, failures);
    return written;
}

bool IsChartExportRun(int argc, char** argv) {
    return HasLongOption(argc, argv, "export-charts");
}

void PrepareChartExportRun() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int RunChartExport(const QStringList& arguments, const std::filesystem::path& configFile) {
    QCommandLineParser parser;
    const QCommandLineOption folder(QStringLiteral("export-charts"),
                                    QStringLiteral("Папка для рисунков диаграмм."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption kind = BatchKindOption();
    parser.addOptions({folder, kind});
    parser.addPositionalArgument(QStringLiteral("FLIGHT"), QStringLiteral("Первичный выпуск."));
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1 ||
        parser.value(folder).isEmpty()) {
        std::cerr << "vktarchive --export-charts DIR [--kind N] FLIGHT\n";
        return 2;
    }
    BatchWindow batch(configFile, parser, kind);
    QStringList failures;
    const QStringList written = SaveAllCharts(
        batch.Window(), std::filesystem::path(parser.value(folder).toStdString()), &failures);
    for (const QString& file : written)
        std::cout << file.toStdString() << '\n';
    for (const QString& failure : failures)
        std::cerr << failure.toStdString() << '\n';
    if (!failures.isEmpty())
        return ExportNotWrittenStatus;
    return written.isEmpty() ? 1 : 0;
}

} // namespace vkt
