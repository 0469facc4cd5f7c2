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

bool Finite(double v) {
    return std::isfinite(v);
}
bool Finite(const std::optional<double>& v) {
    return !v || std::isfinite(*v);
}
bool Finite(const LevelPoint& point) {
    return Finite(point.p) && Finite(point.z) && Finite(point.t);
}
bool Finite(const std::optional<LevelPoint>& point) {
    return !point || Finite(*point);
}

bool Finite(const ParcelResult& parcel) {
    bool finite = Finite(parcel.lcl) && Finite(parcel.lfc) && Finite(parcel.el) &&
                  Finite(parcel.cape) && Finite(parcel.cin) && Finite(parcel.liftedIndex);
    for (const auto& [p, t] : parcel.path)
        finite = finite && Finite(p) && Finite(t);
    return finite;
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

bool AllFinite(const SoundingAnalysis& a) {
    bool finite = Finite(a.surfaceBased) && Finite(a.mixedLayer) && Finite(a.mostUnstable) &&
                  Finite(a.showalter);
    if (a.surface)
        finite = finite && Finite(a.surface->p) && Finite(a.surface->z) && Finite(a.surface->t) &&
                 Finite(a.surface->td);
    for (const LevelPoint& point : a.tropopauses)
        finite = finite && Finite(point);
    for (const MaxWind& wind : a.maxWinds)
        finite =
            finite && Finite(wind.p) && Finite(wind.z) && Finite(wind.speed) && Finite(wind.dir);
    for (double z : a.freezingLevels)
        finite = finite && Finite(z);
    for (double z : a.wetBulbZero)
        finite = finite && Finite(z);
    const Indices& i = a.indices;
    return finite && Finite(i.k) && Finite(i.verticalTotals) && Finite(i.crossTotals) &&
           Finite(i.totalTotals) && Finite(i.sweat) && Finite(i.precipitableWater) &&
           Finite(i.bulkShear06);
}

} // namespace vkt::test
