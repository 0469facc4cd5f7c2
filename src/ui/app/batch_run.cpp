/*
 * Runs the viewer's real window unattended. Building a BatchWindow creates a scratch folder,
 * points the user settings at it, starts the timer that answers modal boxes, and only then
 * constructs the window and opens the flight. That member order matters: a box raised while the
 * flight opens must already find its answerer. Destruction goes in reverse, so the window's
 * closing writes still reach the scratch folder before the environment is restored and the folder
 * deleted.
 */
#include "ui/app/batch_run.h"

#include "ui/charts/chart_image_export.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QFile>
#include <QMessageBox>

#include <cstring>
#include <iostream>

namespace vkt {

// A modal box runs its own event loop, in which this timer keeps firing; every 20 ms it answers
// the active box, so nested boxes go one after another.
BatchModalAnswerer::BatchModalAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        // Tested first because a QMessageBox is also a QDialog, and the branch below would reject
        // it without printing its text.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::cerr << box->text().toStdString() << '\n';
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    timer_.start(20);
}

namespace {
constexpr const char* kUserSettingsVariable = "XDG_CONFIG_HOME";
} // namespace

BatchUserSettings::BatchUserSettings(const QTemporaryDir& scratch)
    : wasSet_(qEnvironmentVariableIsSet(kUserSettingsVariable)),
      saved_(qgetenv(kUserSettingsVariable)) {
    qputenv(kUserSettingsVariable, QFile::encodeName(scratch.path()));
}

// An empty value and an unset variable both read back as an empty array, so wasSet_ decides
// between restoring and unsetting.
BatchUserSettings::~BatchUserSettings() {
    if (wasSet_)
        qputenv(kUserSettingsVariable, saved_);
    else
        qunsetenv(kUserSettingsVariable);
}

namespace {

// The configuration copied into the scratch folder, so that the run changes nothing of
// the viewer's.
std::filesystem::path ScratchConfiguration(const QTemporaryDir& scratch,
                                           const std::filesystem::path& configFile) {
    const std::filesystem::path copy =
        std::filesystem::path(scratch.path().toStdString()) / configFile.filename();
    std::error_code error;
    std::filesystem::copy_file(configFile, copy, error);
    return copy;
}

std::optional<int> FileKindOption(const QCommandLineParser& parser,
                                  const QCommandLineOption& kind) {
    if (!parser.isSet(kind))
        return std::nullopt;
    return parser.value(kind).toInt();
}

} // namespace

BatchWindow::BatchWindow(const std::filesystem::path& configFile, const QCommandLineParser& parser,
                         const QCommandLineOption& kind)
    : ownSettings_(scratch_),
      window_(ScratchConfiguration(scratch_, configFile), FileKindOption(parser, kind)) {
    window_.resize(ExportWidth, ExportHeight);
    const std::filesystem::path flight = parser.positionalArguments().first().toStdString();
    if (parser.isSet(kind))
        window_.OpenPrimary(flight, window_.CommandSession().FileKind());
    else
        window_.OpenPrimary(flight); // the kind of the flight's extension
}

// For "report" the second test compares the nine characters of "--report=", so "--reports" does
// not match.
bool HasLongOption(int argc, char** argv, std::string_view name) {
    const std::string option = "--" + std::string(name);
    for (int i = 1; i < argc; ++i)
        if (argv[i] == option ||
            std::strncmp(argv[i], (option + "=").c_str(), option.size() + 1) == 0)
            return true;
    return false;
}

QCommandLineOption BatchKindOption() {
    return QCommandLineOption(QStringLiteral("kind"), QStringLiteral("Тип файла (1-4)."),
                              QStringLiteral("N"));
}

} // namespace vkt
