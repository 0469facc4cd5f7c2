/*
 * Turns one flight into a PDF report from the command line and answers with an exit code.
 * RunReport parses the options, settles the diagram projection, sets up a BatchWindow from the
 * parsed command line and lets OpenSecondary add a second flight through the window's own menu
 * commands. The report content and the chart pictures are both asked of that window, so all
 * flights have to be open before either is taken. Errors and usage go to standard error; standard
 * output gets only the path of a written file.
 */
#include "ui/app/report_run.h"

#include "ui/app/batch_run.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_image_export.h"
#include "ui/diagram/diagram_page.h"

#include <QCommandLineParser>

#include <iostream>

namespace vkt {

namespace {

constexpr const char* kUsage =
    "vktarchive --report FILE.pdf [--kind N] [--projection emagram|skewt|tephigram] FLIGHT "
    "[--secondary PATH [--entry N] | --secondary-m PATH | --secondary-lot PATH [--cr PATH]]\n";

// Opens the secondary flight the command line names, if any, answering its dialogs.
void OpenSecondary(MainWindow& window, const QCommandLineParser& parser,
                   const QCommandLineOption& secondary, const QCommandLineOption& entry,
                   const QCommandLineOption& secondaryM, const QCommandLineOption& secondaryLot,
                   const QCommandLineOption& cr) {
    // Prepares the reply to a file dialog that a menu command will open, so it has to be called
    // before that command runs. A relative path is resolved against the current directory of the
    // process.
    const auto answer = [&](const QString& path, int filterIndex) {
        FileDialogAnswer preset;
        preset.files.push_back(std::filesystem::absolute(path.toStdString()));
        preset.filterIndex = filterIndex;
        window.Port().AnswerNextDialog(preset);
    };
    // One secondary flight at most is opened: --secondary goes before --secondary-m, and that
    // before --secondary-lot; the options that lose are ignored without a message. --entry counts
    // only in the first branch, where its number becomes the filter index of the dialog's answer,
    // 1 by default.
    if (parser.isSet(secondary)) {
        answer(parser.value(secondary), parser.value(entry).toInt());
        window.RunMenuCommand(Command::Secondary);
    } else if (parser.isSet(secondaryM)) {
        answer(parser.value(secondaryM), 1);
        window.RunMenuCommand(Command::SecondaryM);
    } else if (parser.isSet(secondaryLot)) {
        // The flight's answer is given first and the coordinates' second, both before the command
        // starts.
        answer(parser.value(secondaryLot), 1);
        if (parser.isSet(cr))
            answer(parser.value(cr), 1);
        window.RunMenuCommand(Command::SecondaryLot);
    }
}

} // namespace

bool IsReportRun(int argc, char** argv) {
    return HasLongOption(argc, argv, "report");
}

int RunReport(const QStringList& arguments, const std::filesystem::path& configFile) {
    QCommandLineParser parser;
    const QCommandLineOption report(QStringLiteral("report"), QStringLiteral("Файл отчёта PDF."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption kind = BatchKindOption();
    const QCommandLineOption projection(
        QStringLiteral("projection"),
        QStringLiteral("Проекция диаграммы: emagram, skewt или tephigram."),
        QStringLiteral("NAME"));
    const QCommandLineOption secondary(QStringLiteral("secondary"),
                                       QStringLiteral("Вторичный выпуск (TAE3, TAE03, TU/CRD)."),
                                       QStringLiteral("PATH"));
    const QCommandLineOption entry(QStringLiteral("entry"),
                                   QStringLiteral("Пункт диалога вторичного выпуска (1-3)."),
                                   QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption secondaryM(QStringLiteral("secondary-m"),
                                        QStringLiteral("Вторичный выпуск АВК-М."),
                                        QStringLiteral("PATH"));
    const QCommandLineOption secondaryLot(QStringLiteral("secondary-lot"),
                                          QStringLiteral("Вторичный выпуск АВК-ЛОТ (EDT)."),
                                          QStringLiteral("PATH"));
    const QCommandLineOption cr(QStringLiteral("cr"), QStringLiteral("Координаты АВК-ЛОТ (CR?)."),
                                QStringLiteral("PATH"));
    parser.addOptions({report, kind, projection, secondary, entry, secondaryM, secondaryLot, cr});
    parser.addPositionalArgument(QStringLiteral("FLIGHT"), QStringLiteral("Первичный выпуск."));
    // parse() only reports failure, where process() would end the program itself. Exactly one
    // flight is accepted: none or two lead to the usage text and status 2, as does a missing or
    // empty --report.
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1 ||
        parser.value(report).isEmpty()) {
        std::cerr << kUsage;
        return 2;
    }
    // The user's choice is read before the run moves the user's settings aside.
    std::optional<DiagramProjection> chosen = DiagramPage::RememberedProjection();
    // A projection on the command line replaces the remembered one; an unknown name stops the run
    // here, before any window is made.
    if (parser.isSet(projection)) {
        chosen = ProjectionFromKey(parser.value(projection).toStdString());
        if (!chosen) {
            std::cerr << "Неизвестная проекция «" << parser.value(projection).toStdString()
                      << "»: emagram, skewt или tephigram\n"
                      << kUsage;
            return 2;
        }
    }
    // The window is borrowed from the batch object, which therefore stays in scope until the PDF
    // is saved.
    BatchWindow batch(configFile, parser, kind);
    MainWindow& window = batch.Window();
    OpenSecondary(window, parser, secondary, entry, secondaryM, secondaryLot, cr);
    const std::filesystem::path file(parser.value(report).toStdString());
    const FlightReport content = window.Report(*chosen);
    // A report without levels is refused before the target is touched, so a file already there
    // stays as it was.
    if (!ReportHasLevels(content)) {
        std::cerr << "Отчёт не записан: в выпуске "
                  << parser.positionalArguments().first().toStdString()
                  << " не прочитано ни одного уровня\n";
        return 1;
    }
    if (const SaveOutcome saved = SaveReportPdf(file, content, window.ReportChartPictures());
        !saved) {
        std::cerr << saved.Failure().toStdString() << '\n';
        return ExportNotWrittenStatus;
    }
    std::cout << file.string() << '\n';
    return 0;
}

} // namespace vkt
