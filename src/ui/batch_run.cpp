#include "ui/batch_run.h"

#include "ui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <iostream>

namespace vkt {

BatchModalAnswerer::BatchModalAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::cerr << box->text().toStdString() << '\n';
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    timer_.start(20);
}

std::filesystem::path ScratchConfiguration(const QTemporaryDir& scratch,
                                           const std::filesystem::path& configFile) {
    const std::filesystem::path copy =
        std::filesystem::path(scratch.path().toStdString()) / configFile.filename();
    std::error_code error;
    std::filesystem::copy_file(configFile, copy, error);
    return copy;
}

namespace {
constexpr const char* kUserSettingsVariable = "XDG_CONFIG_HOME";
} // namespace

BatchUserSettings::BatchUserSettings(const QTemporaryDir& scratch)
    : wasSet_(qEnvironmentVariableIsSet(kUserSettingsVariable)),
      saved_(qgetenv(kUserSettingsVariable)) {
    qputenv(kUserSettingsVariable, QFile::encodeName(scratch.path()));
}

BatchUserSettings::~BatchUserSettings() {
    if (wasSet_)
        qputenv(kUserSettingsVariable, saved_);
    else
        qunsetenv(kUserSettingsVariable);
}

void OpenPrimaryForBatch(MainWindow& window, const std::filesystem::path& flight,
                         std::optional<int> fileKind) {
    if (!fileKind) {
        window.OpenPrimary(flight); // the kind of the flight's extension
        return;
    }
    window.OpenPrimary(flight, window.CommandSession().FileKind());
}

} // namespace vkt
