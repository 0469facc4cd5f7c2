// A scratch copy of the fixture archive: every flight family in its own folder of a
// fresh temporary folder, with the АВК-ЛОТ binary files written beside their report.
// Removed with everything in it afterwards, whatever permissions a test left behind.
#pragma once

#include "temp_folder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vkt::pipeline {

class ScratchArchive {
public:
    ScratchArchive();

    const std::filesystem::path& Root() const { return folder_.Path(); }
    std::filesystem::path operator/(std::string_view relative) const { return Root() / relative; }

    std::string Read(std::string_view relative) const { return folder_.Read(relative); }
    void Write(std::string_view relative, std::string_view bytes) const {
        folder_.Write(relative, bytes);
    }
    FolderContents Contents() const { return folder_.Contents(); }
    // Lets another user traverse, read and write every folder of the archive (the runs
    // that drop root privileges still read the flights and write the exports).
    void OpenToEveryone() const;

private:
    TempFolder folder_{TempFolder::Medium::MemoryWhenAvailable};
};

} // namespace vkt::pipeline
