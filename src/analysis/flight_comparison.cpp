#include "analysis/flight_comparison.h"

#include "analysis/column.h"
#include "analysis/finite_results.h"
#include "analysis/optional_difference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace vkt {

namespace {

constexpr double HeightLayerDepth = 1000.0; // m
constexpr std::array<double, 8> StandardPressures{850, 700, 500, 300, 200, 100, 50, 10};

// Mean and population variance by Welford's online algorithm (Welford 1962).
class RunningStatistics {
public:
    void Add(std::optional<double> value) {
        if (!value)
            return;
        ++n_;
        const double delta = *value - mean_;
        mean_ += delta / n_;
        squares_ += delta * (*value - mean_);
    }
    DifferenceStatistics Result() const {
        if (n_ == 0)
            return {};
        return {n_, mean_, std::sqrt(std::max(squares_, 0.0) / n_)};
    }

private:
    int n_ = 0;
    double mean_ = 0;
    double squares_ = 0;
};

class LayerAccumulator {
public:
    LayerAccumulator(std::string label, double bottom, double top)
        : label_(std::move(label)), bottom_(bottom), top_(top) {}
    void Add(const LevelDifference& pair) {
        ++n_;
        dT_.Add(pair.dT);
        dRH_.Add(pair.dRH);
        dSpeed_.Add(pair.dSpeed);
        dDir_.Add(pair.dDir);
    }
    LayerStatistics Result() const {
        return {label_,        bottom_,          top_,          n_, dT_.Result(),
                dRH_.Result(), dSpeed_.Result(), dDir_.Result()};
    }

private:
    std::string label_;
    double bottom_, top_;
    int n_ = 0;
    RunningStatistics dT_, dRH_, dSpeed_, dDir_;
};

double WrappedDegrees(double difference) {
    double wrapped = std::fmod(difference + 180.0, 360.0);
    if (wrapped < 0)
        wrapped += 360.0;
    return wrapped - 180.0;
}

// The secondary flight as columns in height.
struct SecondaryColumns {
    Column t, rh, u, v;
    double bottom = 0, top = 0;
};

SecondaryColumns ColumnsOf(const Sounding& secondary) {
    const auto& levels = secondary.levels;
    return {ColumnInHeight(levels, TemperatureOf),
            ColumnInHeight(levels, HumidityOf),
            ColumnInHeight(levels, WindUOf),
            ColumnInHeight(levels, WindVOf),
            levels.front().z,
            levels.back().z};
}

LevelDifference DifferenceAt(const SoundingLevel& level, const SecondaryColumns& secondary) {
    LevelDifference pair;
    pair.z = level.z;
    pair.p = level.p;
    pair.dT = DifferenceOf(secondary.t.At(level.z), level.t);
    pair.dRH = DifferenceOf(secondary.rh.At(level.z), level.rh);
    const std::optional<double> u = secondary.u.At(level.z);
    const std::optional<double> v = secondary.v.At(level.z);
    if (u && v && level.speed && level.dir) {
        const double secondarySpeed = std::hypot(*u, *v);
        pair.dSpeed = secondarySpeed - *level.speed;
        // A calm has no direction to compare.
        if (secondarySpeed > 0 && *level.speed > 0)
            pair.dDir = WrappedDegrees(WindDirectionOf(*u, *v) - *level.dir);
    }
    return pair;
}

std::string WholeNumber(double value) {
    return std::to_string(std::llround(value));
}

std::vector<LayerStatistics> HeightLayers(const std::vector<LevelDifference>& pairs, double z0) {
    std::vector<LayerAccumulator> layers;
    for (const LevelDifference& pair : pairs) {
        const auto k = static_cast<std::size_t>(std::floor((pair.z - z0) / HeightLayerDepth));
        while (layers.size() <= k) {
            const double bottom = static_cast<double>(layers.size()) * HeightLayerDepth;
            layers.emplace_back(WholeNumber(bottom / 1000) + "-" + WholeNumber(bottom / 1000 + 1) +
                                    " km",
                                bottom, bottom + HeightLayerDepth);
        }
        layers[k].Add(pair);
    }
    std::vector<LayerStatistics> result;
    for (const LayerAccumulator& layer : layers)
        result.push_back(layer.Result());
    return result;
}

std::vector<LayerStatistics> PressureLayers(const std::vector<LevelDifference>& pairs, double p0) {
    std::vector<LayerAccumulator> layers;
    std::vector<std::pair<double, double>> bounds;
    if (p0 > StandardPressures.front()) {
        layers.emplace_back("surface-" + WholeNumber(StandardPressures.front()), p0,
                            StandardPressures.front());
        bounds.emplace_back(p0, StandardPressures.front());
    }
    for (std::size_t i = 0; i + 1 < StandardPressures.size(); ++i) {
        const double bottom = StandardPressures[i];
        const double top = StandardPressures[i + 1];
        layers.emplace_back(WholeNumber(bottom) + "-" + WholeNumber(top), bottom, top);
        bounds.emplace_back(bottom, top);
    }
    for (const LevelDifference& pair : pairs)
        for (std::size_t i = 0; i < bounds.size(); ++i)
            if (pair.p <= bounds[i].first && pair.p > bounds[i].second)
                layers[i].Add(pair);
    std::vector<LayerStatistics> result;
    for (const LayerAccumulator& layer : layers)
        result.push_back(layer.Result());
    return result;
}

} // namespace

FlightComparison CompareFlights(const Sounding& primary, const Sounding& secondary) {
    FlightComparison comparison;
    if (primary.levels.empty() || secondary.levels.empty()) {
        comparison.notes.push_back(
            {NoteReason::NothingToCompare, "a flight without usable levels: nothing to compare"});
        return comparison;
    }
    try {
        const SecondaryColumns columns = ColumnsOf(secondary);
        for (const SoundingLevel& level : primary.levels)
            if (level.z >= columns.bottom && level.z <= columns.top)
                comparison.pairs.push_back(DifferenceAt(level, columns));
        if (comparison.pairs.empty())
            comparison.notes.push_back({NoteReason::NoCommonHeights,
                                        "the flights share no height range: nothing to compare"});
        comparison.heightLayers = HeightLayers(comparison.pairs, primary.levels.front().z);
        comparison.pressureLayers = PressureLayers(comparison.pairs, primary.levels.front().p);
    } catch (const std::exception& e) {
        comparison.notes.push_back(
            {NoteReason::ComparisonStopped, std::string("the comparison stopped: ") + e.what()});
    }
    DropNonFiniteValues(comparison);
    return comparison;
}

} // namespace vkt
