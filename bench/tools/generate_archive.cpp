// vkt-generate-archive FOLDER [FLIGHTS]: writes the benchmarks' generated station archive
// (default 730 flights, the year 2006, two a day) into FOLDER, for looking at the
// archive panel's pages over flights that vary with the season.
#include "support/archive_generator.h"

#include <charconv>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    std::size_t flights = 730;
    if (argc == 3) {
        const char* end = argv[2] + std::strlen(argv[2]);
        const auto [ptr, ec] = std::from_chars(argv[2], end, flights);
        if (ec != std::errc() || ptr != end || flights < 1)
            argc = 0;
    }
    // An option (--help) is never taken for the folder to fill.
    if ((argc != 2 && argc != 3) || argv[1][0] == '-') {
        std::cerr << "usage: vkt-generate-archive FOLDER [FLIGHTS]\n";
        return 2;
    }
    try {
        vkt::bench::GenerateArchive(argv[1], flights);
    } catch (const std::exception& error) {
        std::cerr << "vkt-generate-archive: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
