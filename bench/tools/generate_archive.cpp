// vkt-generate-archive FOLDER [FLIGHTS]: writes the benchmarks' generated station archive
// (default 730 flights, the year 2006, two a day) into FOLDER, for looking at the
// archive panel's pages over flights that vary with the season.
#include "support/archive_generator.h"

#include "folder_and_count.h"

#include <iostream>

int main(int argc, char** argv) {
    const auto arguments = vkt::bench::ReadFolderAndCount(argc, argv, 730);
    if (!arguments) {
        std::cerr << "usage: vkt-generate-archive FOLDER [FLIGHTS]\n";
        return 2;
    }
    try {
        vkt::bench::GenerateArchive(arguments->folder, arguments->count);
    } catch (const std::exception& error) {
        std::cerr << "vkt-generate-archive: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
