#include "analysis/column.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vkt {

void Column::Add(double x, double value) {
    x_.push_back(x);
    values_.push_back(value);
}

void Column::Reserve(std::size_t count) {
    x_.reserve(count);
    values_.reserve(count);
}

std::optional<double> Column::At(double x) const {
    if (!Covers(x))
        return std::nullopt;
    const auto above = std::lower_bound(x_.begin(), x_.end(), x);
    const std::size_t i = static_cast<std::size_t>(above - x_.begin());
    if (*above == x || i == 0)
        return values_[i];
    const double share = (x - x_[i - 1]) / (x_[i] - x_[i - 1]);
    return values_[i - 1] + share * (values_[i] - values_[i - 1]);
}

std::optional<double> TemperatureOf(const SoundingLevel& level) {
    return level.t;
}
std::optional<double> HumidityOf(const SoundingLevel& level) {
    return level.rh;
}
std::optional<double> HeightOf(const SoundingLevel& level) {
    return level.z;
}

namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

template <class Coordinate>
Column ColumnOf(std::span<const SoundingLevel> levels, LevelField field, Coordinate coordinate) {
    Column column;
    column.Reserve(levels.size());
    for (const SoundingLevel& level : levels)
        if (const std::optional<double> value = field(level))
            column.Add(coordinate(level), *value);
    return column;
}

} // namespace

std::optional<double> WindUOf(const SoundingLevel& level) {
    if (!level.speed || !level.dir)
        return std::nullopt;
    return -*level.speed * std::sin(Radians(*level.dir));
}

std::optional<double> WindVOf(const SoundingLevel& level) {
    if (!level.speed || !level.dir)
        return std::nullopt;
    return -*level.speed * std::cos(Radians(*level.dir));
}

double WindDirectionOf(double u, double v) {
    const double degrees = std::atan2(-u, -v) * 180.0 / std::numbers::pi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double LogPressureCoordinate(double pHpa) {
    return -std::log(pHpa);
}

Column ColumnInLogPressure(std::span<const SoundingLevel> levels, LevelField field) {
    return ColumnOf(levels, field,
                    [](const SoundingLevel& level) { return LogPressureCoordinate(level.p); });
}

Column ColumnInHeight(std::span<const SoundingLevel> levels, LevelField field) {
    return ColumnOf(levels, field, [](const SoundingLevel& level) { return level.z; });
}

} // namespace vkt
