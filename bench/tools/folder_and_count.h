// The arguments FOLDER [COUNT] of the generator tools. An option (--help, -h) is never
// taken for the folder to fill, and a count must be a whole number from 1 up.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>

namespace vkt::bench {

struct FolderAndCount {
    const char* folder;
    std::size_t count;
};

inline std::optional<FolderAndCount> ReadFolderAndCount(int argc, char** argv,
                                                        std::size_t defaultCount) {
    if ((argc != 2 && argc != 3) || argv[1][0] == '-')
        return std::nullopt;
    FolderAndCount arguments{argv[1], defaultCount};
    if (argc == 3) {
        const char* end = argv[2] + std::strlen(argv[2]);
        const auto [ptr, ec] = std::from_chars(argv[2], end, arguments.count);
        if (ec != std::errc() || ptr != end || arguments.count < 1)
            return std::nullopt;
    }
    return arguments;
}

} // namespace vkt::bench
