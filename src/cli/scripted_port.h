// The operator port of vktarchive-cli: every file dialog is answered from the command
// line (or cancelled when no answer is left), and every message, error and dialog is
// recorded for the JSON output.
#pragma once

#include "store/operator_port.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vkt {

struct DialogAnswer {
    std::filesystem::path file;
    std::optional<int> filterIndex; // none: the entry the dialog opened on
};

struct RecordedDialog {
    std::string title;
    std::string pattern; // the initial file name
    std::string folder;
};

class ScriptedPort : public OperatorPort {
public:
    // The answers of the next command's dialogs, in the order the dialogs are shown;
    // answers left over from the previous command are dropped.
    void SetAnswers(std::vector<DialogAnswer> answers);
    // A note of the CLI itself ("skipped: idSecondary") among the messages.
    void Note(std::string text) { messages_.push_back(std::move(text)); }

    void message(std::string_view text) override { messages_.emplace_back(text); }
    void error(std::string_view text) override { errors_.emplace_back(text); }
    std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest& request) override;
    void busy(bool) override {}

    const std::vector<std::string>& Messages() const { return messages_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<RecordedDialog>& Dialogs() const { return dialogs_; }

private:
    std::deque<DialogAnswer> answers_;
    std::vector<std::string> messages_;
    std::vector<std::string> errors_;
    std::vector<RecordedDialog> dialogs_;
};

} // namespace vkt
