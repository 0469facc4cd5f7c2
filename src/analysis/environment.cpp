#include "analysis/environment.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

namespace vkt {

Environment EnvironmentOf(const Sounding& sounding) {
    Environment environment;
    const std::size_t count = sounding.levels.size();
    environment.p.reserve(count);
    for (Column* column : {&environment.t, &environment.tv, &environment.z})
        column->Reserve(count);
    for (const SoundingLevel& level : sounding.levels) {
        const double x = LogPressureCoordinate(level.p);
        const double t = level.t + ZeroCelsius;
        environment.p.push_back(level.p);
        environment.t.Add(x, t);
        environment.z.Add(x, level.z);
        if (level.td) {
            const double w = DewPointMixingRatio(*level.td, level.p);
            environment.tv.Add(x, VirtualTemperature(t, w));
            environment.td.Add(x, *level.td);
        } else {
            environment.tv.Add(x, t);
        }
        const std::optional<double> u = WindUOf(level);
        const std::optional<double> v = WindVOf(level);
        if (u && v) {
            environment.u.Add(x, *u);
            environment.v.Add(x, *v);
        }
    }
    return environment;
}

std::optional<double> CoordinateAtHeight(const Environment& environment, double z) {
    const Column& heights = environment.z;
    if (heights.Empty() || z < heights.Value(0) || z > heights.Value(heights.Size() - 1))
        return std::nullopt;
    std::size_t above = 0;
    while (above < heights.Size() && heights.Value(above) < z)
        ++above;
    if (above == 0 || heights.Value(above) == z)
        return heights.X(above);
    const double share =
        (z - heights.Value(above - 1)) / (heights.Value(above) - heights.Value(above - 1));
    return heights.X(above - 1) + share * (heights.X(above) - heights.X(above - 1));
}

} // namespace vkt
