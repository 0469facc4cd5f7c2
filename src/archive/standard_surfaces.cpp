#include "archive/standard_surfaces.h"

#include "analysis/column.h"

#include <cmath>

namespace vkt {

namespace {

std::optional<double> DewPointOf(const SoundingLevel& level) {
    return level.td;
}

std::optional<double> SpeedOf(const SoundingLevel& level) {
    return level.dir ? level.speed : std::nullopt;
}

// Divided after rounding, so that 12.3 is the double nearest to it, not 12.300000000000001.
std::optional<double> Rounded(std::optional<double> value, double stepsPerUnit) {
    if (!value)
        return value;
    return std::round(*value * stepsPerUnit) / stepsPerUnit + 0.0; // + 0.0: no "-0"
}

constexpr double Tenth = 10;
constexpr double Whole = 1;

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
