#include "test_soundings.h"

#include "analysis/constants.h"

#include <array>
#include <cmath>

namespace vkt::test {

namespace {

// The 1976 standard's layers: base geopotential height m, base temperature K, lapse K/m.
struct StandardLayer {
    double base, t, lapse;
};
constexpr std::array<StandardLayer, 4> Layers{
    {{0, 288.15, -0.0065}, {11000, 216.65, 0.0}, {20000, 216.65, 0.001}, {32000, 228.65, 0.0028}}};
constexpr double GravityMolarOverGas = 9.80665 * 0.0289644 / 8.31432; // K/m, the standard's own R*

double LayerPressure(const StandardLayer& layer, double pBase, double z) {
    if (layer.lapse == 0)
        return pBase * std::exp(-GravityMolarOverGas * (z - layer.base) / layer.t);
    return pBase * std::pow(layer.t / (layer.t + layer.lapse * (z - layer.base)),
                            GravityMolarOverGas / layer.lapse);
}

} // namespace

StandardState StandardAtmosphere(double z) {
    double p = 1013.25;
    std::size_t i = 0;
    while (i + 1 < Layers.size() && z > Layers[i + 1].base) {
        p = LayerPressure(Layers[i], p, Layers[i + 1].base);
        ++i;
    }
    const StandardLayer& layer = Layers[i];
    return {LayerPressure(layer, p, z), layer.t + layer.lapse * (z - layer.base) - ZeroCelsius};
}

Sounding StandardSounding(double step, double top, std::optional<double> depression) {
    Sounding sounding;
    for (double z = 0; z <= top + 1e-6; z += step) {
        const StandardState state = StandardAtmosphere(z);
        SoundingLevel level{state.p, z, state.t, {}, {}, {}, {}};
        if (depression)
            level.td = state.t - *depression;
        sounding.levels.push_back(level);
    }
    return sounding;
}

Sounding PressureSounding(double bottom, double top, double step,
                          const std::function<double(double)>& temperature,
                          const std::function<std::optional<double>(double)>& dewPoint) {
    Sounding sounding;
    double z = 0;
    for (double p = bottom; p >= top - 1e-9; p -= step) {
        const double t = temperature(p);
        if (!sounding.levels.empty()) {
            const SoundingLevel& below = sounding.levels.back();
            const double meanT = (below.t + t) / 2 + ZeroCelsius;
            z += DryAirGasConstant * meanT / Gravity * std::log(below.p / p);
        }
        sounding.levels.push_back({p, z, t, dewPoint(p), {}, {}, {}});
    }
    return sounding;
}

bool HasNote(const AnalysisNotes& notes, const std::string& part) {
    for (const AnalysisNote& note : notes)
        if (note.text.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace vkt::test
