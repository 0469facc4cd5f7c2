#include "archive/standard_surfaces.h"

#include "analysis/column.h"
#include "archive/key_figures.h"

#include <cmath>

namespace vkt {

namespace {

std::optional<double> DewPointOf(const SoundingLevel& level) {
    return level.td;
}

std::optional<double> SpeedOf(const SoundingLevel& level) {
    return level.dir ? level.speed : std::nullopt;
}

constexpr int Tenth = 10;
constexpr int Whole = 1;

struct FlightColumns {
    Column z, t, td, rh, u, v, speed;
};

FlightColumns ColumnsOf(const Sounding& sounding) {
    const auto& levels = sounding.levels;
    return {ColumnInLogPressure(levels, HeightOf),   ColumnInLogPressure(levels, TemperatureOf),
            ColumnInLogPressure(levels, DewPointOf), ColumnInLogPressure(levels, HumidityOf),
            ColumnInLogPressure(levels, WindUOf),    ColumnInLogPressure(levels, WindVOf),
            ColumnInLogPressure(levels, SpeedOf)};
}

std::optional<SurfaceValues> ValuesAt(const FlightColumns& columns, double p) {
    const double x = LogPressureCoordinate(p);
    const auto z = columns.z.At(x);
    const auto t = columns.t.At(x);
    if (!z || !t)
        return std::nullopt;
    return SurfaceValues{*Rounded(z, Whole),
                         *Rounded(t, Tenth),
                         Rounded(columns.td.At(x), Tenth),
                         Rounded(columns.rh.At(x), Tenth),
                         Rounded(columns.u.At(x), Tenth),
                         Rounded(columns.v.At(x), Tenth),
                         Rounded(columns.speed.At(x), Tenth)};
}

} // namespace

StandardSurfaceValues StandardSurfaceValuesOf(const Sounding& sounding) {
    StandardSurfaceValues values;
    if (sounding.levels.empty())
        return values;
    const FlightColumns columns = ColumnsOf(sounding);
    for (std::size_t i = 0; i < StandardSurfaceCount; ++i)
        values[i] = ValuesAt(columns, StandardPressures[i]);
    return values;
}

} // namespace vkt
