// A scratch copy of the fixture archive: every flight family in its own folder of a
// fresh temporary folder, with the АВК-ЛОТ binary files written beside their report.
// Removed with everything in it afterwards, whatever permissions a test left behind.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vkt::pipeline {

// Every regular file under a folder, by its path relative to the folder, with its bytes.
using FolderContents = std::map<std::string, std::string>;

class ScratchArchive {
public:
    ScratchArchive();
    ~ScratchArchive();
    ScratchArchive(const ScratchArchive&) = delete;
    ScratchArchive& operator=(const ScratchArchive&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path operator/(std::string_view relative) const { return root_ / relative; }

    std::string Read(std::string_view relative) const;
    void Write(std::string_view relative, std::string_view bytes) const;
    FolderContents Contents() const;
    // Lets another user traverse, read and write every folder of the archive (the runs
    // that drop root privileges still read the flights and write the exports).
    void OpenToEveryone() const;

private:
    std::filesystem::path root_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

} // namespace vkt::pipeline
