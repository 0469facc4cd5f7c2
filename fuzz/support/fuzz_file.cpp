#include "support/fuzz_file.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace vkt::fuzz {

namespace {

// A memory file system when there is one: thousands of small writes a second would
// otherwise queue on the disk's journal when several targets run side by side.
std::filesystem::path ScratchRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Never destroyed, so the exit handler that removes the folder can still name it.
const std::filesystem::path& ScratchFolder() {
    static const auto* folder = [] {
        auto* f =
            new std::filesystem::path(ScratchRoot() / ("vkt-fuzz-" + std::to_string(::getpid())));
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
