// vktarchive [--kind N] [FLIGHT]: the viewer's window; FLIGHT is opened as the primary
// flight at start, as "&Первичный" would open it.
// vktarchive --export-charts DIR [--kind N] FLIGHT: renders the flight's charts to DIR as
// PNG without a window and exits.
// vktarchive --report FILE.pdf [--kind N] [--projection NAME] FLIGHT [--secondary PATH ...]:
// writes the flight's report as PDF without a window and exits.
// vktarchive --help | --version: prints the options or the version and exits; this needs
// no display, so the manual page can be made from it on a build machine.
#include "settings/configuration_file.h"
#include "ui/app/chart_export_run.h"
#include "ui/app/main_window.h"
#include "ui/app/report_run.h"
#include "ui/app/viewer_application.h"
#include "version/vkt_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>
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
    parser.addVersionOption();
    const QCommandLineOption kind(QStringLiteral("kind"),
                                  QStringLiteral("Тип файла (1-4) для первичного выпуска."),
                                  QStringLiteral("N"));
    parser.addOption(kind);
    parser.addOption(QCommandLineOption(
        QStringLiteral("export-charts"),
        QStringLiteral("Сохранить графики выпуска FLIGHT в папку DIR (PNG) без окна."),
        QStringLiteral("DIR")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("report"),
        QStringLiteral("Записать отчёт о выпуске FLIGHT в FILE (PDF) без окна; вторичный выпуск: "
                       "--secondary PATH [--entry N], --secondary-m PATH или --secondary-lot "
                       "PATH [--cr PATH]."),
        QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("projection"),
        QStringLiteral("Проекция диаграммы отчёта (--report): emagram, skewt или tephigram; "
                       "без неё та, что выбрана в окне последней."),
        QStringLiteral("NAME")));
    parser.addPositionalArgument(QStringLiteral("FLIGHT"),
                                 QStringLiteral("Первичный выпуск, открываемый при запуске."),
                                 QStringLiteral("[FLIGHT]"));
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

bool IsInformationRun(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

void SetProgramVersion() {
    QCoreApplication::setApplicationName(QStringLiteral("vktarchive"));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(vkt::ProgramVersion.data(), vkt::ProgramVersion.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (IsInformationRun(argc, argv)) {
        QCoreApplication information(argc, argv);
        SetProgramVersion();
        ParseArguments(information.arguments()); // prints and exits
    }
    const bool exportCharts = vkt::IsChartExportRun(argc, argv);
    const bool report = vkt::IsReportRun(argc, argv);
    if (exportCharts || report)
        vkt::PrepareChartExportRun();
    vkt::ViewerApplication application(argc, argv);
    const auto configFile = [] {
        return vkt::ConfigFileLocation(
            std::filesystem::path(vkt::ViewerApplication::applicationFilePath().toStdString()));
    };
    if (exportCharts)
        return vkt::RunChartExport(application.arguments(), configFile());
    if (report)
        return vkt::RunReport(application.arguments(), configFile());
    const StartOptions options = ParseArguments(application.arguments());
    vkt::ViewerApplication::setOverrideCursor(Qt::WaitCursor);
    vkt::MainWindow window(configFile(), options.fileKind);
    window.show();
    vkt::ViewerApplication::restoreOverrideCursor();
    if (options.flight)
        window.OpenPrimary(*options.flight);
    return vkt::ViewerApplication::exec();
}
