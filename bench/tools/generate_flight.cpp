// vkt-generate-flight FOLDER [SAMPLES]: writes the generated МАРЛ / Вектор flight
// 20081231-0630 (default 7000 profile samples) into FOLDER and prints its level file,
// for trying an installed viewer on a flight of realistic size.
#include "support/generated_flight_files.h"

#include <charconv>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    int samples = 7000;
    if (argc == 3) {
        const char* end = argv[2] + std::strlen(argv[2]);
        const auto [ptr, ec] = std::from_chars(argv[2], end, samples);
        if (ec != std::errc() || ptr != end || samples < 1)
            argc = 0;
    }
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: vkt-generate-flight FOLDER [SAMPLES]\n";
        return 2;
    }
    try {
        std::cout << vkt::bench::WriteGeneratedFlight(argv[1], samples).string() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "vkt-generate-flight: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
