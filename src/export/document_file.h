// Writing a file so that a failure never leaves a half-written file in place of a good
// earlier one: the bytes go into a temporary file in the target's folder, are flushed to
// the disk, and only then renamed over the target. Every file the program writes (the
// exports, chart pictures, the report, the command line's outputs) goes through here.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vkt {

// The step of writing a document that failed.
enum class DocumentWriteStep {
    Compose,         // the text could not be formed (a coordinate the map path cannot hold)
    CreateTemporary, // the temporary file could not be created in the target's folder
    Write,           // writing or flushing the text failed (disk full, file too large ...)
    Replace,         // the finished file could not be renamed over the target
};

// what(): "Cannot write <target>: <the system's reason>".
class DocumentWriteError : public std::runtime_error {
public:
    // systemError: the errno of the failed call, 0 when the reason is not the system's.
    DocumentWriteError(DocumentWriteStep step, const std::filesystem::path& target,
                       const std::string& reason, int systemError = 0);
    DocumentWriteStep Step() const { return step_; }
    const std::filesystem::path& Target() const { return target_; }
    const std::string& Reason() const { return reason_; }
    int SystemError() const { return systemError_; }

private:
    DocumentWriteStep step_;
    std::filesystem::path target_;
    std::string reason_;
    int systemError_;
};

// Replaces the target with the bytes, or throws DocumentWriteError naming the step and
// the system's reason; after a failure the target is as it was and no temporary file
// is left. An existing target's permissions carry over to the new document. Temporary
// files of this target left by a run that was killed are removed first.
void WriteDocument(const std::filesystem::path& target, std::string_view bytes);

// "Не удалось сохранить <target>: <reason>", the window's text of a failed write, the
// reason in the operator's words (RussianSystemReason).
std::string RussianWriteFailure(const DocumentWriteError& error);

} // namespace vkt
