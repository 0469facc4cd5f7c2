#include "ui/dialogs/save_dialog.h"

#include "ui/dialogs/open_dialog.h"
#include "ui/dialogs/save_folder.h"

#include <QDir>
#include <QFileDialog>

namespace vkt {

void PrepareSaveDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(QString::fromStdString(request.title));
    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters << QtNameFilter(filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    dialog.setDirectory(request.folder.empty() ? QDir::homePath()
                                               : QString::fromStdString(request.folder.string()));
    dialog.selectFile(QString::fromStdString(request.fileName));
}

std::optional<FileDialogAnswer> ChooseTargetFile(QWidget* parent,
                                                 const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    // The window's one memory of where the operator saved last, shared by every dialog.
    FileDialogRequest inSaveFolder = request;
    inSaveFolder.folder = SaveFolder(SavedFile::Document);
    PrepareSaveDialog(dialog, inSaveFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogAnswer answer;
    answer.files.emplace_back(dialog.selectedFiles().first().toStdString());
    RememberSaveFolder(answer.files.front().parent_path());
    return answer;
}

} // namespace vkt
