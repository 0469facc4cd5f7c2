// One quantity of a sounding against an ascending coordinate (height, or -ln p so that
// it ascends with the levels), holding only the levels that have the quantity: values
// between two levels are interpolated linearly, across a gap of levels without it too.
#pragma once

#include "analysis/sounding.h"

#include <optional>
#include <span>
#include <vector>

namespace vkt {

class Column {
public:
    void Add(double x, double value); // x above every x added before
    void Reserve(std::size_t count);
    bool Empty() const { return x_.empty(); }
    std::size_t Size() const { return x_.size(); }
    double X(std::size_t i) const { return x_[i]; }
    double Value(std::size_t i) const { return values_[i]; }
    double Top() const { return x_.back(); }
    bool Covers(double x) const { return !Empty() && x >= x_.front() && x <= x_.back(); }

    // The value at x, linear between the levels around it; nothing outside the column.
    std::optional<double> At(double x) const;

private:
    std::vector<double> x_;
    std::vector<double> values_;
};

using LevelField = std::optional<double> (*)(const SoundingLevel&);

std::optional<double> TemperatureOf(const SoundingLevel& level);
std::optional<double> HumidityOf(const SoundingLevel& level);
std::optional<double> HeightOf(const SoundingLevel& level);
std::optional<double> WindUOf(const SoundingLevel& level); // m/s, u = -V sin(D)
std::optional<double> WindVOf(const SoundingLevel& level); // m/s, v = -V cos(D)

// The direction the wind of components u and v blows from, degrees in [0, 360].
double WindDirectionOf(double u, double v);

// The coordinate of pressure p in a column in ln p.
double LogPressureCoordinate(double pHpa);

// The field against -ln p, and against height.
Column ColumnInLogPressure(std::span<const SoundingLevel> levels, LevelField field);
Column ColumnInHeight(std::span<const SoundingLevel> levels, LevelField field);

} // namespace vkt
