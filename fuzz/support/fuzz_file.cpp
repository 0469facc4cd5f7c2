#include "support/fuzz_file.h"

#include <fstream>
#include <unistd.h>

namespace vkt::fuzz {

std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size, const char* name) {
    static const auto folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("vkt-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace vkt::fuzz
