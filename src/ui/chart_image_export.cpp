#include "ui/chart_image_export.h"

#include "ui/analysis_pages.h"
#include "ui/batch_run.h"
#include "ui/chart_widget.h"
#include "ui/main_window.h"
#include "ui/track_view_3d.h"

#include <QCommandLineParser>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <cstring>
#include <iostream>

namespace vkt {
namespace {

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QString Number(double value) {
    return QString::number(value, 'g', 10); // locale-free, "." as separator
}

bool SaveSvg(QCustomPlot& chart, const QString& file, int width, int height) {
    QSvgGenerator generator;
    generator.setFileName(file);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setTitle(chart.objectName());
    QCPPainter painter;
    if (!painter.begin(&generator))
        return false;
    chart.toPainter(&painter, width, height);
    return painter.end();
}

bool InRange(const QCPAxis* axis, double value) {
    return axis && value >= axis->range().lower && value <= axis->range().upper;
}

} // namespace

QString ImageFileFilter() {
    return QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;PDF (*.pdf);;SVG (*.svg)");
}

bool SaveChartImage(QCustomPlot& chart, const std::filesystem::path& file, int width, int height) {
    const QString name = PathText(file);
    const QString extension = QString::fromStdString(file.extension().string()).toLower();
    if (width <= 0 || height <= 0) {
        width = chart.width();
        height = chart.height();
    }
    if (extension == QLatin1String(".png"))
        return chart.savePng(name, width, height);
    if (extension == QLatin1String(".jpg") || extension == QLatin1String(".jpeg"))
        return chart.saveJpg(name, width, height);
    if (extension == QLatin1String(".pdf"))
        return chart.savePdf(name, width, height);
    if (extension == QLatin1String(".svg"))
        return SaveSvg(chart, name, width, height);
    return false;
}

bool SaveWidgetImage(QWidget& view, const std::filesystem::path& file) {
    return view.grab().save(PathText(file));
}

bool ChartHasData(const SeriesCatalogue& catalogue, ChartId chart) {
    for (const ChartSeries* series : catalogue.SeriesOfChart(chart))
        if (!series->Empty())
            return true;
    return false;
}

QStringList SaveAllCharts(MainWindow& window, const std::filesystem::path& folder, int width,
                          int height) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    QStringList written;
    const SeriesCatalogue& catalogue = window.CommandSession().Series();
    for (const ChartDefinition& definition : catalogue.Charts()) {
        if (!ChartHasData(catalogue, definition.id))
            continue;
        const std::filesystem::path file = folder / (definition.name + ".png");
        bool saved = false;
        if (ChartWidget* chart = window.Chart(definition.id)) {
            chart->Sync();
            saved = SaveChartImage(*chart, file, width, height);
        } else if (QWidget* view = window.ChartView(definition.id)) {
            view->resize(width, height);
            saved = SaveWidgetImage(*view, file);
        }
        if (saved)
            written << PathText(file);
    }
    written << SaveAnalysisCharts(window, folder, width, height);
    return written;
}

QString VisibleData(const ChartWidget& chart, const SeriesCatalogue& catalogue) {
    QString text = QStringLiteral("Серия\tX\tY\n");
    for (const ChartSeries* series : catalogue.SeriesOfChart(chart.Chart())) {
        const QCPAxis* key = chart.AxisOf(series->HorizontalAxis());
        const QCPAxis* value = chart.AxisOf(series->VerticalAxis());
        const QString title = QString::fromStdString(series->Title());
        for (int i = 0; i < series->Count(); ++i) {
            const double x = series->XValue(i);
            const double y = series->YValue(i);
            if (series->IsNull(i) || !InRange(key, x) || !InRange(value, y))
                continue;
            text += title + '\t' + Number(x) + '\t' + Number(y) + '\n';
        }
    }
    return text;
}

bool IsChartExportRun(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--export-charts") == 0 ||
            std::strncmp(argv[i], "--export-charts=", 16) == 0)
            return true;
    return false;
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
    const QCommandLineOption kind(QStringLiteral("kind"), QStringLiteral("Тип файла (1-4)."),
                                  QStringLiteral("N"));
    parser.addOptions({folder, kind});
    parser.addPositionalArgument(QStringLiteral("FLIGHT"), QStringLiteral("Первичный выпуск."));
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1 ||
        parser.value(folder).isEmpty()) {
        std::cerr << "vktarchive --export-charts DIR [--kind N] FLIGHT\n";
        return 2;
    }
    QTemporaryDir scratch;
    std::optional<int> fileKind;
    if (parser.isSet(kind))
        fileKind = parser.value(kind).toInt(); // brought into range as the configuration is
    BatchModalAnswerer answerer;
    MainWindow window(ScratchConfiguration(scratch, configFile), fileKind);
    window.resize(ExportWidth, ExportHeight);
    OpenPrimaryForBatch(window, parser.positionalArguments().first().toStdString(), fileKind);
    const QStringList written =
        SaveAllCharts(window, std::filesystem::path(parser.value(folder).toStdString()));
    for (const QString& file : written)
        std::cout << file.toStdString() << '\n';
    return written.isEmpty() ? 1 : 0;
}

} // namespace vkt
