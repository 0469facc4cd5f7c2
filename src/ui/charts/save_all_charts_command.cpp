#include "ui/charts/save_all_charts_command.h"

#include "charts/series_catalogue.h"
#include "ui/app/analysis_pages.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_image_export.h"
#include "ui/shared/path_text.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>

namespace vkt {
namespace {

// Asks before files of the same names are replaced; true when the operator agrees.
bool ReplacingAgreed(QWidget* parent, const std::vector<std::filesystem::path>& replaced) {
    if (replaced.empty())
        return true;
    QStringList names;
    for (const std::filesystem::path& file : replaced)
        names << PathText(file.filename());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Папка для диаграмм"),
                    QStringLiteral("В папке уже есть файлы:\n%1\nЗаменить их?")
                        .arg(names.join(QLatin1Char('\n'))),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

ChartFolderDialog::ChartFolderDialog(QWidget* parent, const std::filesystem::path& initialFolder)
    : QFileDialog(parent, QStringLiteral("Папка для диаграмм"), PathText(initialFolder)) {
    setObjectName(QStringLiteral("ChartFolderDialog"));
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
}

std::filesystem::path ChartFolderDialog::NamedFolder() const {
    const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = field ? field->text().trimmed() : QString();
    if (!typed.isEmpty())
        return std::filesystem::path(directory().absoluteFilePath(typed).toStdString());
    const QStringList chosen = selectedFiles();
    return std::filesystem::path(
        (chosen.isEmpty() ? directory().absolutePath() : chosen.first()).toStdString());
}

std::vector<std::filesystem::path> ChartFilesReplacedIn(MainWindow& window,
                                                        const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> replaced;
    for (const ChartPictureFile& picture :
         ChartPictureFiles(window.CommandSession().Series(), folder)) {
        std::error_code error;
        if (std::filesystem::exists(picture.file, error))
            replaced.push_back(picture.file);
    }
    for (const AnalysisPicture& picture : AnalysisPictures(window, folder)) {
        std::error_code error;
        if (std::filesystem::exists(picture.file, error))
            replaced.push_back(picture.file);
    }
    return replaced;
}

void SaveAllChartsAsked(MainWindow& window) {
    ChartFolderDialog dialog(&window, window.CommandSession().Store().DataFolder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::filesystem::path folder = dialog.NamedFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        window.Port().message("Папка " + folder.string() + " не существует!");
        return;
    }
    if (!ReplacingAgreed(&window, ChartFilesReplacedIn(window, folder)))
        return;
    QStringList failures;
    const QStringList written = SaveAllCharts(window, folder, &failures);
    window.statusBar()->showMessage(QStringLiteral("Сохранено диаграмм: %1").arg(written.size()));
    if (!failures.isEmpty())
        window.Port().message(failures.join(QLatin1Char('\n')).toStdString());
}

} // namespace vkt
