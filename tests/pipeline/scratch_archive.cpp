#include "scratch_archive.h"

#include "lot_binaries.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace vkt::pipeline {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

namespace {

// A memory file system when there is one: the exports flush their documents to the disk,
// and thousands of runs would otherwise wait on the disk's journal.
fs::path ScratchRoot() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}

} // namespace

ScratchArchive::ScratchArchive() {
    std::string pattern = (ScratchRoot() / "vkt-pipeline-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
    fs::copy(VKT_FIXTURES, root_, fs::copy_options::recursive);
    fs::create_directories(root_ / "lot/DATA");
    Write(LotLevelFile, EdtBytes(LotLevels()));
    Write(LotCoordinateFile, CoordinateFileBytes(LotCoordinates()));
}

ScratchArchive::~ScratchArchive() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
}

std::string ScratchArchive::Read(std::string_view relative) const {
    return ReadBytes(root_ / relative);
}

void ScratchArchive::Write(std::string_view relative, std::string_view bytes) const {
    WriteBytes(root_ / relative, bytes);
}

FolderContents ScratchArchive::Contents() const {
    FolderContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file())
            contents[fs::relative(entry.path(), root_).generic_string()] = ReadBytes(entry.path());
    return contents;
}

void ScratchArchive::OpenToEveryone() const {
    fs::permissions(root_, fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_directory())
            fs::permissions(entry.path(), fs::perms::all);
}

} // namespace vkt::pipeline
