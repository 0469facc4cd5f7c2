// What the reader tests share: an operator port that records the messages, and a fresh
// temporary folder for the files a test writes.
#pragma once

#include "store/operator_port.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

class RecordingPort : public OperatorPort {
public:
    void message(std::string_view text) override { messages.emplace_back(text); }
    void error(std::string_view text) override { errors.emplace_back(text); }
    std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest&) override { return {}; }
    void busy(bool) override {}

    std::vector<std::string> messages;
    std::vector<std::string> errors;
};

// A folder of its own under the system's temporary folder, removed with its files.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes the bytes as they are (no line-end translation) and returns the path.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path Fixture(const std::string& name);

// The lines joined with CR LF after each, as the ground systems write their text files.
std::string CrLfLines(const std::vector<std::string>& lines);

} // namespace vkt
