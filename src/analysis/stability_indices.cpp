#include "analysis/stability_indices.h"

#include "analysis/column.h"
#include "analysis/constants.h"
#include "analysis/optional_difference.h"
#include "analysis/thermodynamics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vkt {

namespace {

constexpr double KnotsPerMetrePerSecond = 3600.0 / 1852.0;
constexpr double ShearDepth = 6000.0; // m

struct StandardLevel {
    std::optional<double> t, td, u, v;
};

std::optional<double> Sum(std::optional<double> a, std::optional<double> b) {
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

void NoteMissing(const StandardLevel& level, double p, AnalysisNotes& notes) {
    if (!level.t)
        notes.push_back({NoteReason::LevelNotSpanned,
                         "the sounding does not span " + std::to_string(static_cast<int>(p)) +
                             " hPa: no index using it",
                         p});
    else if (!level.td && p != 500.0)
        notes.push_back({NoteReason::NoDewPointAtLevel,
                         "no dew point at " + std::to_string(static_cast<int>(p)) + " hPa", p});
}

std::optional<double> SweatOf(const StandardLevel& l850, const StandardLevel& l500,
                              std::optional<double> totalTotals, AnalysisNotes& notes) {
    if (!l850.td || !totalTotals)
        return std::nullopt;
    if (!l850.u || !l500.u) {
        notes.push_back({NoteReason::NoWindForSweat, "no wind at 850 or 500 hPa: no SWEAT"});
        return std::nullopt;
    }
    const double knots850 = std::hypot(*l850.u, *l850.v) * KnotsPerMetrePerSecond;
    const double knots500 = std::hypot(*l500.u, *l500.v) * KnotsPerMetrePerSecond;
    return Sweat(*l850.td, *totalTotals, WindDirectionOf(*l850.u, *l850.v), knots850,
                 WindDirectionOf(*l500.u, *l500.v), knots500);
}

} // namespace

double Sweat(double td850, double totalTotals, double dir850, double knots850, double dir500,
             double knots500) {
    double sweat = 12.0 * std::max(td850, 0.0) + 20.0 * std::max(totalTotals - 49.0, 0.0) +
                   2.0 * knots850 + knots500;
    const bool veering = dir850 >= 130.0 && dir850 <= 250.0 && dir500 >= 210.0 && dir500 <= 310.0 &&
                         dir500 - dir850 > 0.0 && knots850 >= 15.0 && knots500 >= 15.0;
    if (veering)
        sweat += 125.0 * (std::sin((dir500 - dir850) * std::numbers::pi / 180.0) + 0.2);
    return sweat;
}

std::optional<double> PrecipitableWater(const Sounding& sounding, AnalysisNotes& notes) {
    const std::vector<SoundingLevel>& levels = sounding.levels;
    if (levels.empty() || !levels.front().td) {
        notes.push_back({NoteReason::NoPrecipitableWater,
                         "no dew point at the first level: no precipitable water"});
        return std::nullopt;
    }
    double integral = 0; // kg/kg hPa
    const SoundingLevel* below = &levels.front();
    double wBelow = DewPointMixingRatio(*below->td, below->p);
    for (const SoundingLevel& level : levels) {
        if (!level.td || &level == below)
            continue;
        const double w = DewPointMixingRatio(*level.td, level.p);
        integral += (below->p - level.p) * (w + wBelow) / 2;
        below = &level;
        wBelow = w;
    }
    return integral * 100.0 / (WaterDensity * Gravity) * 1000.0;
}

std::optional<double> BulkShear06(const Environment& environment, AnalysisNotes& notes) {
    const Column& u = environment.u;
    const Column& v = environment.v;
    const std::optional<double> top =
        environment.z.Empty()
            ? std::nullopt
            : CoordinateAtHeight(environment, environment.z.Value(0) + ShearDepth);
    if (!top || !u.Covers(environment.z.X(0)) || !u.Covers(*top)) {
        notes.push_back({NoteReason::NoBulkShear,
                         "the winds do not span the first level to 6 km above it: no bulk shear"});
        return std::nullopt;
    }
    const double bottom = environment.z.X(0);
    return std::hypot(u.At(*top).value_or(0) - u.At(bottom).value_or(0),
                      v.At(*top).value_or(0) - v.At(bottom).value_or(0));
}

Indices ComputeIndices(const Sounding& sounding, const Environment& environment,
                       AnalysisNotes& notes) {
    const auto valuesAt = [&](double p) {
        const double x = LogPressureCoordinate(p);
        const std::optional<double> t = environment.t.At(x);
        return StandardLevel{t ? std::optional(*t - ZeroCelsius) : std::nullopt,
                             environment.td.At(x), environment.u.At(x), environment.v.At(x)};
    };
    const StandardLevel l850 = valuesAt(850.0);
    const StandardLevel l700 = valuesAt(700.0);
    const StandardLevel l500 = valuesAt(500.0);
    NoteMissing(l850, 850.0, notes);
    NoteMissing(l700, 700.0, notes);
    NoteMissing(l500, 500.0, notes);
    Indices indices;
    indices.verticalTotals = DifferenceOf(l850.t, l500.t);
    indices.crossTotals = DifferenceOf(l850.td, l500.t);
    indices.totalTotals = Sum(indices.verticalTotals, indices.crossTotals);
    indices.k = DifferenceOf(Sum(indices.verticalTotals, l850.td), DifferenceOf(l700.t, l700.td));
    indices.sweat = SweatOf(l850, l500, indices.totalTotals, notes);
    indices.precipitableWater = PrecipitableWater(sounding, notes);
    indices.bulkShear06 = BulkShear06(environment, notes);
    return indices;
}

} // namespace vkt
