// vkt-generate-flight FOLDER [SAMPLES]: writes the generated МАРЛ / Вектор flight
// 20081231-0630 (default 7000 profile samples) into FOLDER and prints its level file,
// for trying an installed viewer on a flight of realistic size.
#include "support/generated_flight_files.h"

#include "folder_and_count.h"

#include <iostream>

int main(int argc, char** argv) {
    const auto arguments = vkt::bench::ReadFolderAndCount(argc, argv, 7000);
    if (!arguments) {
        std::cerr << "usage: vkt-generate-flight FOLDER [SAMPLES]\n";
        return 2;
    }
    try {
        std::cout << vkt::bench::WriteGeneratedFlight(arguments->folder,
                                                      static_cast<int>(arguments->count))
                         .string()
                  << "\n";
    } catch (const std::exception& error) {
        std::cerr << "vkt-generate-flight: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
