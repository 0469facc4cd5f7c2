#include "ui/dialogs/open_dialog.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QToolButton>

namespace vkt {
namespace {
constexpr int kInitialWidth = 820;
constexpr int kInitialHeight = 520;
} // namespace

QString QtNameFilter(const FileFilter& filter) {
    QString patterns = QString::fromUtf8(filter.patterns);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QString::fromUtf8(filter.description) + QStringLiteral(" (") + patterns.simplified() +
           QLatin1Char(')');
}

QStringList WildcardPatterns(const std::string& fileName) {
    const QString name = QString::fromUtf8(fileName);
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return {};
    return name.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

OpenDialog::OpenDialog(QWidget* parent) : dialog_(parent) {
    dialog_.setObjectName(QStringLiteral("OpnDlgFlights"));
    dialog_.setWindowTitle(QStringLiteral("Выбор выпуска"));
    // Read-only: no new folder, no rename or delete from the context menu.
    dialog_.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly |
                       QFileDialog::HideNameFilterDetails);
    dialog_.setAcceptMode(QFileDialog::AcceptOpen);
    dialog_.setViewMode(QFileDialog::Detail);
    dialog_.setSizeGripEnabled(true);
    dialog_.resize(kInitialWidth, kInitialHeight); // room for the size, type and date columns
    if (auto* newFolder = dialog_.findChild<QToolButton*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
}

void OpenDialog::Prepare(const FileDialogRequest& request) {
    dialog_.setWindowTitle(QString::fromUtf8(request.title));
    dialog_.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles
                                            : QFileDialog::ExistingFile);
    QString suffix = QString::fromUtf8(request.defaultExt).section(QLatin1Char(';'), 0, 0);
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog_.setDefaultSuffix(suffix);
    if (!request.folder.empty())
        dialog_.setDirectory(QString::fromStdString(request.folder.string()));
    ApplyNameFilters(request);
    ApplyWildcardName(request);
    dialog_.setViewMode(QFileDialog::Detail);
}

void OpenDialog::ApplyNameFilters(const FileDialogRequest& request) {
    QStringList filters;
    descriptions_.clear();
    for (const FileFilter& filter : request.filters) {
        filters << QtNameFilter(filter);
        descriptions_ << QString::fromUtf8(filter.description);
    }
    dialog_.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog_.selectNameFilter(filters.at(request.filterIndex - 1));
}

void OpenDialog::ApplyWildcardName(const FileDialogRequest& request) {
    const QString name = QString::fromUtf8(request.fileName);
    const QStringList patterns = WildcardPatterns(request.fileName);
    if (!name.isEmpty() && patterns.isEmpty()) {
        dialog_.selectFile(name);
        return;
    }
    // An empty name or a pattern: the file-name field shows exactly that, never the path
    // chosen last time (Enter would silently open that file again). The dialog's own
    // selectFile() leaves the field and the list's selection as they were.
    if (auto* list = dialog_.findChild<QAbstractItemView*>(QStringLiteral("listView")))
        list->clearSelection();
    if (auto* field = dialog_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->setText(name);
    if (patterns.isEmpty())
        return;
    // The list shows only the flights the pattern names; choosing a filter entry
    // replaces it with that entry's masks.
    if (auto* model = dialog_.findChild<QFileSystemModel*>()) {
        model->setNameFilterDisables(false); // hidden, not greyed
        model->setNameFilters(patterns);
    }
}

std::optional<FileDialogAnswer> OpenDialog::Choose(const FileDialogRequest& request) {
    Prepare(request);
    if (dialog_.exec() != QDialog::Accepted || dialog_.selectedFiles().isEmpty())
        return std::nullopt;
    return Answer();
}

FileDialogAnswer OpenDialog::Answer() const {
    FileDialogAnswer answer;
    for (const QString& file : dialog_.selectedFiles())
        answer.files.emplace_back(file.toStdString());
    answer.filterIndex = SelectedFilterIndex();
    return answer;
}

int OpenDialog::SelectedFilterIndex() const {
    // The dialog names the selected entry by its shown text, without the masks.
    const QString selected = dialog_.selectedNameFilter();
    qsizetype index = dialog_.nameFilters().indexOf(selected);
    if (index < 0)
        index = descriptions_.indexOf(selected);
    return static_cast<int>(index) + 1;
}

} // namespace vkt
