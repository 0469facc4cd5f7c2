#include "support/realistic_sounding.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace vkt::bench {
namespace {

constexpr double kSurfacePressure = 1005;
constexpr double kTopPressure = 8;
constexpr double kStationHeight = 150;

double TemperatureAt(double z) {
    const double km = (z - kStationHeight) / 1000;
    const double mixed = 30 - 8.5 * std::min(km, 1.5);
    if (km <= 1.5)
        return mixed;
    const double troposphere = mixed - 6.8 * (std::min(km, 11.9) - 1.5);
    if (km <= 11.9)
        return troposphere;
    return troposphere + 1.5 * std::max(0.0, km - 20);
}

double HumidityAt(double z) {
    const double km = (z - kStationHeight) / 1000;
    if (km < 1.5)
        return 62 - 2 * km;
    if (km < 9)
        return std::max(15.0, 59 - 5 * (km - 1.5));
    return km < 12 ? 15 : 5;
}

void WindAt(double z, double& direction, double& speed) {
    const double km = (z - kStationHeight) / 1000;
    direction = 200 + 7 * std::min(km, 10.0);
    if (km <= 11)
        speed = 3 + 3.4 * km;
    else if (km <= 20)
        speed = 40.4 - 3.4 * (km - 11);
    else
        speed = 10 + 0.5 * (km - 20);
}

} // namespace

Sounding RealisticSounding(int levels) {
    levels = std::max(levels, 2);
    Sounding sounding;
    const double step = std::log(kSurfacePressure / kTopPressure) / (levels - 1);
    double z = kStationHeight;
    double previous = kSurfacePressure;
    for (int i = 0; i < levels; ++i) {
        const double p = kSurfacePressure * std::exp(-step * i);
        z +=
            DryAirGasConstant * (TemperatureAt(z) + ZeroCelsius) / Gravity * std::log(previous / p);
        previous = p;
        SoundingLevel level;
        level.p = p;
        level.z = z;
        level.t = TemperatureAt(z);
        level.rh = HumidityAt(z);
        level.td = DewPointFromHumidity(level.t, *level.rh);
        double direction = 0;
        double speed = 0;
        WindAt(z, direction, speed);
        level.dir = direction;
        level.speed = speed;
        sounding.levels.push_back(level);
    }
    return sounding;
}

void WriteRealisticTae03(const std::filesystem::path& file, int levels) {
    std::ofstream out(file, std::ios::binary);
    // "ЗОНДИРОВАНИЕ АТМОСФЕРЫ" in code page 1251, as the ground system writes it.
    out << "\xC7\xCE\xCD\xC4\xC8\xD0\xCE\xC2\xC0\xCD\xC8\xC5 \xC0\xD2\xCC\xCE\xD1\xD4\xC5\xD0\xDB"
           " 01.07.2009 12:00\r\n";
    out << "    H      P      T    U   D    V   TD\r\n";
    int number = 1;
    for (const SoundingLevel& level : RealisticSounding(levels).levels) {
        char line[96];
        std::snprintf(line, sizeof line, "%6d%6.3f%7.1f%7.1f%4.0f%4.0f%6.0f\r\n", number++,
                      level.z / 1000, level.p, level.t, level.rh.value_or(0), *level.dir,
                      *level.speed);
        out << line;
    }
}

} // namespace vkt::bench
