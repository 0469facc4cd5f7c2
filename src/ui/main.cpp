// vktarchive [--kind N] [FLIGHT]: the viewer's window; FLIGHT is opened as the primary
// flight at start, as "&Первичный" would open it.
// vktarchive --export-charts DIR [--kind N] FLIGHT: renders the flight's charts to DIR as
// PNG without a window and exits.
// vktarchive --report FILE.pdf [--kind N] FLIGHT [--secondary PATH [--entry N] | ...]:
// writes the flight's report as PDF without a window and exits.
#include "settings/configuration_file.h"
#include "ui/chart_image_export.h"
#include "ui/flight_report.h"
#include "ui/main_window.h"
#include "ui/viewer_application.h"

#include <QCommandLineParser>

#include <filesystem>
#include <optional>

namespace {

struct StartOptions {
    std::optional<int> fileKind;
    std::optional<std::filesystem::path> flight;
};

StartOptions ParseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Архив ЛОТ: просмотр выпусков"));
    parser.addHelpOption();
    const QCommandLineOption kind(QStringLiteral("kind"),
                                  QStringLiteral("Тип файла (1-4) для первичного выпуска."),
                                  QStringLiteral("N"));
    parser.addOption(kind);
    parser.addPositionalArgument(QStringLiteral("FLIGHT"),
                                 QStringLiteral("Первичный выпуск, открываемый при запуске."));
    parser.process(arguments);
    StartOptions options;
    bool isNumber = false;
    const int value = parser.value(kind).toInt(&isNumber);
    if (parser.isSet(kind))
        options.fileKind = isNumber ? value : 0; // brought into range as the configuration is
    if (!parser.positionalArguments().isEmpty())
        options.flight = std::filesystem::path(parser.positionalArguments().first().toStdString());
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const bool exportCharts = vkt::IsChartExportRun(argc, argv);
    const bool report = vkt::IsReportRun(argc, argv);
    if (exportCharts || report)
        vkt::PrepareChartExportRun();
    vkt::ViewerApplication application(argc, argv);
    const auto configFile = [] {
        return vkt::ConfigFileLocation(std::filesystem::path(
            vkt::ViewerApplication::applicationFilePath().toStdString()));
    };
    if (exportCharts)
        return vkt::RunChartExport(application.arguments(), configFile());
    if (report)
        return vkt::RunReport(application.arguments(), configFile());
    const StartOptions options = ParseArguments(application.arguments());
    vkt::ViewerApplication::setOverrideCursor(Qt::WaitCursor);
    const std::filesystem::path executable =
        std::filesystem::path(vkt::ViewerApplication::applicationFilePath().toStdString());
    vkt::MainWindow window(vkt::ConfigFileLocation(executable), options.fileKind);
    window.show();
    vkt::ViewerApplication::restoreOverrideCursor();
    if (options.flight)
        window.OpenPrimary(*options.flight);
    return vkt::ViewerApplication::exec();
}
