/*
 * Runs the saving of all charts from the folder dialog to the final report. SaveAllChartsAsked
 * takes the folder from ChartFolderDialog, checks that it exists, lists the files that would be
 * replaced and asks about them, and only then writes. Leaving at any of these steps writes nothing
 * and keeps the remembered folder as it was.
 */
#include "ui/charts/save_all_charts_command.h"

#include "charts/series_catalogue.h"
#include "commands/session.h"
#include "ui/charts/chart_image_export.h"
#include "ui/charts/chart_window.h"
#include "ui/dialogs/save_folder.h"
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
    // Pressing Enter without choosing declines, so files are replaced only on a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

ChartFolderDialog::ChartFolderDialog(QWidget* parent, const std::filesystem::path& initialFolder)
    : QFileDialog(parent, QStringLiteral("Папка для диаграмм"), PathText(initialFolder)) {
    setObjectName(QStringLiteral("ChartFolderDialog"));
    // NamedFolder looks for the name field among the child widgets, which exists only in Qt's own
    // dialog, not in a native one.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
}

std::filesystem::path ChartFolderDialog::NamedFolder() const {
    const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = field ? field->text().trimmed() : QString();
    // With /data/a shown, "b" gives /data/a/b; a typed absolute path is kept as it is.
    if (!typed.isEmpty())
        return std::filesystem::path(directory().absoluteFilePath(typed).toStdString());
    const QStringList chosen = selectedFiles();
    return std::filesystem::path(
        (chosen.isEmpty() ? directory().absolutePath() : chosen.first()).toStdString());
}

std::vector<std::filesystem::path> ChartFilesReplacedIn(const ChartWindow& window,
                                                        const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const ChartPictureFile& picture : ChartPictureFiles(window.session.Series(), folder))
        files.push_back(picture.file);
    for (const PagePicture& picture : MorePictures(window, folder))
        files.push_back(picture.file);
    // The lists hold every file a save could write; those not there yet are dropped. The
    // error_code overload does not throw, and a file whose state cannot be read counts as absent.
    std::erase_if(files, [](const std::filesystem::path& file) {
        std::error_code error;
        return !std::filesystem::exists(file, error);
    });
    return files;
}

void SaveAllChartsAsked(const ChartWindow& window) {
    ChartFolderDialog dialog(&window.frame, SaveFolder(SavedFile::Picture));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::filesystem::path folder = dialog.NamedFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        window.port.message("Папка " + folder.string() + " не существует!");
        return;
    }
    if (!ReplacingAgreed(&window.frame, ChartFilesReplacedIn(window, folder)))
        return;
    QStringList failures;
    const QStringList written = SaveAllCharts(window, folder, &failures);
    // Remembered even when some charts failed; the failures are told afterwards in a single
    // message.
    RememberSaveFolder(folder);
    window.status.showMessage(QStringLiteral("Сохранено диаграмм: %1").arg(written.size()));
    if (!failures.isEmpty())
        window.port.message(failures.join(QLatin1Char('\n')).toStdString());
}

} // namespace vkt
