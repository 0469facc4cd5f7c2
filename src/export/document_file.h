// Writing an export document so that a failure never leaves a half-written document
// in place of a good earlier one: the text goes into a temporary file in the target's
// folder, is flushed to the disk, and only then renamed over the target.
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

class DocumentWriteError : public std::runtime_error {
public:
    DocumentWriteError(DocumentWriteStep step, const std::string& what)
        : std::runtime_error(what), step_(step) {}
    DocumentWriteStep Step() const { return step_; }

private:
    DocumentWriteStep step_;
};

// Replaces the target with the bytes, or throws DocumentWriteError naming the step and
// the system's reason; after a failure the target is as it was and no temporary file
// is left. An existing target's permissions carry over to the new document.
void WriteDocument(const std::filesystem::path& target, std::string_view bytes);

} // namespace vkt
