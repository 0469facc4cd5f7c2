// The operator port of the window: modal message boxes, the application error box,
// the shared open dialog and the busy cursor.
#pragma once

#include "store/operator_port.h"
#include "ui/dialogs/open_dialog.h"

#include <deque>

class QWidget;

namespace vkt {

// The task-bar title of the program; the caption of its message boxes.
QString ApplicationTitle();

// The application-wide error box: the error's text, the program goes on.
void ShowErrorBox(QWidget* parent, const QString& text);

// The box's text of a reader's message about a file: the message, then on its second line
// the file's path and what was found in it.
QString FileMessageText(std::string_view text, const FileFinding& finding);

class QtOperatorPort : public OperatorPort {
public:
    explicit QtOperatorPort(QWidget* window);
    ~QtOperatorPort() override;

    void message(std::string_view text) override;
    // The reader's text, then the file's path and what was found as the second line.
    void fileMessage(std::string_view text, const FileFinding& finding) override;
    void error(std::string_view text) override;
    std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest& request) override;
    void busy(bool on) override;

    OpenDialog& Dialog() { return dialog_; }
    // The next file dialog is answered with this choice instead of being shown (the
    // window tests' operator); several calls answer the dialogs in turn.
    void AnswerNextDialog(FileDialogAnswer answer) { presets_.push_back(std::move(answer)); }
    // Drops the answers a command did not ask for (it ended before its dialog).
    void ForgetPresetAnswers() { presets_.clear(); }

private:
    // A modal box or dialog shows the normal pointer even in the middle of a load.
    class NormalCursorWhileAsking;

    QWidget* window_;
    OpenDialog dialog_;
    std::deque<FileDialogAnswer> presets_;
    bool busy_ = false;
};

} // namespace vkt
