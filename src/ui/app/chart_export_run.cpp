/*
 * Exports a flight's charts through the same window code the viewer uses. The argument test and
 * the platform setting serve the time before the application object exists, because Qt reads
 * QT_QPA_PLATFORM when that object is created. RunChartExport then parses the arguments in full,
 * builds the batch window and lists written files on standard output.
 */
#include "ui/app/chart_export_run.h"

#include "ui/app/batch_run.h"
#include "ui/charts/chart_image_export.h"

#include <QCommandLineParser>

#include <iostream>

namespace vkt {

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
    // parse() returns false for a bad option, where process() would print its own message and
    // exit; a missing DIR or a second FLIGHT also ends in the usage line and status 2.
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1 ||
        parser.value(folder).isEmpty()) {
        std::cerr << "vktarchive --export-charts DIR [--kind N] FLIGHT\n";
        return 2;
    }
    BatchWindow batch(configFile, parser, kind);
    QStringList failures;
    const QStringList written =
        SaveAllCharts(batch.Window().ChartCommands(),
                      std::filesystem::path(parser.value(folder).toStdString()), &failures);
    for (const QString& file : written)
        std::cout << file.toStdString() << '\n';
    for (const QString& failure : failures)
        std::cerr << failure.toStdString() << '\n';
    // A failure outranks success: nine pictures written and one failed still give
    // ExportNotWrittenStatus.
    if (!failures.isEmpty())
        return ExportNotWrittenStatus;
    return written.isEmpty() ? 1 : 0;
}

} // namespace vkt
