#include "support/sounding_generator.h"

#include <algorithm>
#include <cmath>

namespace vkt::bench {

namespace {

constexpr double TopHeight = 35000; // m

double Temperature(double z) {
    if (z <= 11000)
        return 28.0 - 7.0 * z / 1000;
    if (z <= 20000)
        return -49.0;
    return -49.0 + (z - 20000) / 1000;
}

double Ripple(int i, double amplitude) {
    return amplitude * std::sin(i * 2.399963);
}

} // namespace

std::vector<LevelRecord> GenerateSoundingLevels(int count) {
    std::vector<LevelRecord> levels;
    levels.reserve(static_cast<std::size_t>(count));
    double p = 1005.0;
    double zBelow = 150.0;
    double tBelow = Temperature(0);
    for (int i = 0; i < count; ++i) {
        const double z = 150.0 + TopHeight * i / std::max(count - 1, 1);
        const double t = Temperature(z - 150.0) + Ripple(i, 0.15);
        p *= std::exp(-9.80665 * (z - zBelow) / (287.05 * ((t + tBelow) / 2 + 273.15)));
        LevelRecord level;
        level.Pressure = static_cast<float>(p);
        level.Height = static_cast<float>(z);
        level.Temperature = static_cast<float>(t);
        level.Humidity =
            static_cast<float>(std::clamp(75.0 - z / 200 + Ripple(i, 2.0), 2.0, 100.0));
        const double jet = (z - 10000) / 3000;
        level.WindSpeed = static_cast<float>(5.0 + 40.0 * std::exp(-jet * jet) + Ripple(i, 0.5));
        level.WindDir = static_cast<float>(250.0 + 20.0 * std::sin(z / 5000));
        levels.push_back(level);
        zBelow = z;
        tBelow = t;
    }
    return levels;
}

} // namespace vkt::bench
