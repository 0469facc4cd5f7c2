// A fresh temporary folder for one test, removed with everything in it afterwards,
// whatever permissions a test left behind; and the byte-exact file reading and writing
// the tests share.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vkt {

// The bytes of a file as they are; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);
// Writes the bytes as they are (no line-end translation), replacing the file; throws
// when it cannot.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

// Every regular file under a folder, by its path relative to the folder, with its bytes.
using FolderContents = std::map<std::string, std::string>;

class TempFolder {
public:
    enum class Medium {
        Disk,
        // A memory file system when there is one (/dev/shm): runs that flush thousands
        // of documents do not wait on the disk's journal.
        MemoryWhenAvailable,
    };

    explicit TempFolder(Medium medium = Medium::Disk);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes the bytes into a file of the folder, sub-folders created, and returns its
    // path; throws when it cannot.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    std::string Read(const std::filesystem::path& name) const;
    // The names of the files in the folder, sorted, each followed by ";".
    std::string Listing() const;
    // Every file under the folder with its bytes.
    FolderContents Contents() const;

private:
    std::filesystem::path path_;
};

} // namespace vkt
