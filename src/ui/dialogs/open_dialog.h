// The one shared open dialog of every load command. It is Qt's own dialog (not the
// desktop's), so it behaves the same everywhere: no create-folder button, the detailed
// file list in every folder, and an initial name with wildcards filters the list of
// the initial folder until the operator picks another filter entry.
#pragma once

#include "store/operator_port.h"

#include <QFileDialog>

#include <optional>

namespace vkt {

class OpenDialog {
public:
    explicit OpenDialog(QWidget* parent);

    // Prepares the dialog from the request, shows it modally and returns the choice.
    std::optional<FileDialogAnswer> Choose(const FileDialogRequest& request);

    // Prepares the dialog without showing it (the window tests look at it).
    void Prepare(const FileDialogRequest& request);
    QFileDialog& Dialog() { return dialog_; }
    // 1-based number of the filter entry selected now.
    int SelectedFilterIndex() const;

private:
    void ApplyNameFilters(const FileDialogRequest& request);
    void ApplyWildcardName(const FileDialogRequest& request);
    FileDialogAnswer Answer() const;

    QFileDialog dialog_;
    QStringList descriptions_; // the filter entries as the dialog shows them
};

// "Данные (*.TAE3)" with the patterns "*.TAE03;*.TAE3" -> "Данные (*.TAE3) (*.TAE03 *.TAE3)";
// the display hides the trailing pattern list.
QString QtNameFilter(const FileFilter& filter);

// The wildcard patterns of an initial file name ("A*.TD;A*.CD"); empty when the name
// holds no wildcard.
QStringList WildcardPatterns(const std::string& fileName);

} // namespace vkt
