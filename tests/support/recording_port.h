// The operator port of the tests: answers the file dialogs from a queue (an empty queue
// cancels), can act on the archive the moment a dialog is answered (a file vanishing
// between its look-up and its opening), and records every message, error, dialog and
// busy change.
#pragma once

#include "store/operator_port.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vkt {

class RecordingPort : public OperatorPort {
public:
    // The file picked in the next dialog; filterIndex 0 keeps the entry it opened on.
    void Answer(const std::filesystem::path& file, int filterIndex = 0) {
        answers_.push_back({file, filterIndex});
    }
    void ForgetAnswers() { answers_.clear(); }
    // Runs with the answered file after each answered dialog, before the command reads.
    std::function<void(const std::filesystem::path&)> onAnswer;

    void message(std::string_view text) override { messages.emplace_back(text); }
    // The text goes to messages as the CLI shows it; the finding is kept beside it.
    void fileMessage(std::string_view text, const FileFinding& finding) override {
        findings.push_back(finding);
        message(text);
    }
    void error(std::string_view text) override { errors.emplace_back(text); }
    std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        if (answers_.empty())
            return std::nullopt;
        const auto [file, index] = answers_.front();
        answers_.pop_front();
        if (onAnswer)
            onAnswer(file);
        return FileDialogAnswer{{file}, index == 0 ? request.filterIndex : index};
    }
    void busy(bool on) override { busyChanges.push_back(on); }

    // Forget what was recorded so far.
    void Reset() {
        messages.clear();
        findings.clear();
        errors.clear();
        dialogs.clear();
        busyChanges.clear();
    }

    std::vector<std::string> messages;
    std::vector<FileFinding> findings;
    std::vector<std::string> errors;
    std::vector<FileDialogRequest> dialogs;
    std::vector<bool> busyChanges;

private:
    std::deque<std::pair<std::filesystem::path, int>> answers_;
};

} // namespace vkt
