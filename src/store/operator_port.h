// The operator port: every message box, error box, file dialog and busy cursor of a
// command goes through it. The window answers with dialogs; the CLI and the tests
// with scripted answers. All texts are UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

struct FileFilter {
    std::string description; // "Файлы АВК-АП (*.TAE3)"
    std::string patterns;    // "*.TAE3;*.tae3"
};

struct FileDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;
    int filterIndex = 1;  // 1-based, as the open dialog counts
    std::string fileName; // initial name; wildcards filter the list
    std::string defaultExt;
    std::filesystem::path folder; // initial folder
    bool multiSelect = false;
    bool save = false; // asks for a file to write (it need not exist) instead of one to read
};

struct FileDialogAnswer {
    std::vector<std::filesystem::path> files; // one unless multiSelect
    int filterIndex = 1;
};

// What a reader found in the file that its message is about.
struct FileFinding {
    std::filesystem::path file;
    std::string found; // "файл пуст", "строки заголовка нет, первая строка: «...»"
};

class OperatorPort {
public:
    virtual ~OperatorPort() = default;
    virtual void message(std::string_view text) = 0; // modal information box
    // A reader's message about a file: the window's box adds the file's path and what
    // was found as its second line; elsewhere (the CLI, the archive) the text alone.
    virtual void fileMessage(std::string_view text, const FileFinding& finding) {
        (void)finding;
        message(text);
    }
    virtual void error(std::string_view text) = 0; // the application-wide error box
    virtual std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest& request) = 0;
    virtual void busy(bool on) = 0;
};

} // namespace vkt
