// The dialog that asks where an export document is written: Qt's own save dialog (the
// same everywhere), opened in the folder the operator last saved into (save_folder.h),
// never in the archive unless the operator goes there, with the flight's name and the
// document's extension preset.
#pragma once

#include "store/operator_port.h"

#include <optional>

class QFileDialog;
class QWidget;

namespace vkt {

// Prepares the dialog from the request without showing it (the window tests look at it):
// in the request's folder, the home folder when it names none.
void PrepareSaveDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Shows the dialog modally; none when the operator cancels it.
std::optional<FileDialogAnswer> ChooseTargetFile(QWidget* parent, const FileDialogRequest& request);

} // namespace vkt
