#include "support/fuzz_file.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>

namespace vkt::fuzz {

namespace {

constexpr std::string_view FolderPrefix = "vkt-fuzz-";

// A memory file system when there is one: thousands of small writes a second would
// otherwise queue on the disk's journal when several targets run side by side.
std::filesystem::path ScratchRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// The folders of fuzz runs that ended without their exit handler (a finding, a timeout)
// are removed by the next run.
void RemoveFoldersOfEndedRuns(const std::filesystem::path& root) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(FolderPrefix))
            continue;
        const long pid = std::strtol(name.c_str() + FolderPrefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

// Never destroyed, so the exit handler that removes the folder can still name it.
const std::filesystem::path& ScratchFolder() {
    static const auto* folder = [] {
        const std::filesystem::path root = ScratchRoot();
        RemoveFoldersOfEndedRuns(root);
        auto* f = new std::filesystem::path(
            root / (std::string(FolderPrefix) + std::to_string(::getpid())));
        std::filesystem::create_directories(*f);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return f;
    }();
    return *folder;
}

} // namespace

std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size, const char* name) {
    const auto path = ScratchFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace vkt::fuzz
