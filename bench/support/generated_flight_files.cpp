#include "support/generated_flight_files.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace vkt::bench {

namespace fs = std::filesystem;

namespace {

constexpr double Pi = 3.14159265358979323846;

std::string ProfLine(double t, int range, int height, double elevation, double azimuth,
                     double temperature, double humidity) {
    // The time field widens by one column at 100 s and at 1000 s, as the ground system
    // writes it; the columns after it shift with it.
    const int width = t < 100 ? 4 : t < 1000 ? 5 : 6;
    char line[160];
    std::snprintf(line, sizeof line, "%*.1f%7d%6d%8.1f%7.2f%7.2f%7.1f%6.1f%7.1f%3.0f  -5.0  %s",
                  width, t, range, height, 1000.0 - height / 20.0, elevation, azimuth,
                  270.0 + std::fmod(t, 40.0), 5 + std::fmod(t, 9.0), temperature, humidity,
                  static_cast<int>(t * 10) % 97 == 0 ? "T U" : "");
    return line;
}

} // namespace

fs::path WriteGeneratedFlight(const fs::path& folder, int samples) {
    fs::create_directories(folder);
    const fs::path levels = folder / "20081231-0630.TAE03";
    if (fs::exists(levels))
        return levels;
    std::ofstream tae(levels, std::ios::binary), kn(folder / "20081231-0630.KN04"),
        prof(folder / "20081231-0630.prof.1", std::ios::binary),
        tu(folder / "20081231-0630.tu", std::ios::binary),
        crd(folder / "20081231-0630.CRD", std::ios::binary),
        points(folder / "20081231-0630.SPoints", std::ios::binary),
        info(folder / "20081231-0630.info", std::ios::binary);
    tae << "    H      P      T    U   D    V   TD\r\n";
    char line[160];
    for (int i = 0; i < 150; ++i) {
        std::snprintf(line, sizeof line, "%6d%6.3f%7.1f%7.1f%4d %3d%6d\r\n", i + 1, 0.15 + i * 0.2,
                      1000.0 - i * 6, 15.0 - i * 1.3, 80 - i % 50, 200 + i % 90, 3 + i % 40);
        tae << line;
    }
    for (int i = 0; i < 40; ++i)
        kn << "TTAA 81001 27612 99012 " << i << "\r\n";
    prof << "t      d     h       P      E      A      D     V      T  U   TD  SP\r\n";
    for (int i = 0; i < samples; ++i) {
        const double t = i / 10.0;
        const int height = 150 + static_cast<int>(5 * t);
        const int range = static_cast<int>(8 * t);
        const double elevation = 10 + 50 * std::exp(-t / 900);
        const double azimuth = std::fmod(90 + t / 20, 360);
        prof << ProfLine(t, range, height, elevation, azimuth, 15 - t / 150, 80 - t / 200)
             << "\r\n";
        std::snprintf(line, sizeof line, "%.1f %.2f %.1f\r\n", t, 15 - t / 150, 80 - t / 200);
        tu << line;
        std::snprintf(line, sizeof line, "%.1f %d %.6f %.6f\r\n", t, range, azimuth * Pi / 180,
                      elevation * Pi / 180);
        crd << line;
    }
    for (int block = 0; block < 4; ++block) {
        points << 10 << "\r\n";
        for (int i = 0; i < 10; ++i)
            points << 150 + i * 1000 << ' ' << 10 + i << "\r\n";
    }
    info << "StationHeightAboveSeaLevel:\t150\r\nStationSynopticIndex:\t27612\r\n"
            "StationLongitude:\t37.61667\r\nStationLattitude:\t55.75\r\n";
    return levels;
}

} // namespace vkt::bench
