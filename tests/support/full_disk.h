// A disk that is full: a small memory file system mounted on a fresh folder, filled to
// its last block, so that every write into it fails with ENOSPC as on a real full disk.
// Mounting needs the privilege to mount; without it the disk is unavailable and the test
// says why.
#pragma once

#include "temp_folder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vkt {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Why there is no full disk, or none when there is one.
    const std::optional<std::string>& Unavailable() const { return unavailable_; }
    const std::filesystem::path& Path() const { return folder_.Path(); }
    // Writes a file while the disk still has room: the disk is filled again after it.
    std::filesystem::path WriteBeforeFull(const std::string& name, const std::string& bytes);

private:
    void Fill();

    TempFolder folder_;
    std::optional<std::string> unavailable_;
};

} // namespace vkt
