#include "cli/scripted_port.h"

namespace vkt {

void ScriptedPort::SetAnswers(std::vector<DialogAnswer> answers) {
    answers_.assign(answers.begin(), answers.end());
}

std::optional<FileDialogAnswer> ScriptedPort::chooseFile(const FileDialogRequest& request) {
    dialogs_.push_back({request.title, request.fileName, request.folder.string()});
    if (answers_.empty())
        return std::nullopt;
    DialogAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return FileDialogAnswer{{std::move(answer.file)},
                            answer.filterIndex.value_or(request.filterIndex)};
}

} // namespace vkt
