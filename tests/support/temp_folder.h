// A fresh temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vkt {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes the bytes as they are (no line-end translation) into a file of the folder,
    // sub-folders created, and returns its path; throws when it cannot.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    std::string Read(const std::filesystem::path& name) const;
    // The names of the files in the folder, sorted, each followed by ";".
    std::string Listing() const;

private:
    std::filesystem::path path_;
};

} // namespace vkt
