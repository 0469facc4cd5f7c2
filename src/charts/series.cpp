#include "charts/series.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vkt {

ChartSeries::ChartSeries(std::string name, std::string title, SeriesSet set, SeriesOrigin origin,
                         SeriesLook look)
    : name_(std::move(name)), title_(std::move(title)), set_(set), origin_(origin), look_(look) {}

void ChartSeries::SetColour(Colour colour) {
    look_.colour = colour;
    ++revision_;
}

void ChartSeries::SetLook(const SeriesLook& look) {
    const PointOrder held = look_.order;
    look_ = look;
    look_.order = held;
    ++revision_;
}

void ChartSeries::AddXY(double x, double y) {
    InsertPoint(x, y, {});
}

void ChartSeries::AddXY(double x, double y, std::string_view label, std::optional<Colour> colour) {
    const auto at = static_cast<std::size_t>(InsertPoint(x, y, {}));
    if (!label.empty())
        labels_.Set(at, label);
    if (colour)
        pointColours_.Set(at, *colour);
}

void ChartSeries::AddNull(double x, double y) {
    Extras extras;
    extras.null = true;
    InsertPoint(x, y, extras);
}

void ChartSeries::AddErrorBar(double x, double y, double error) {
    Extras extras;
    extras.error = error;
    InsertPoint(x, y, extras);
}

void ChartSeries::AddXYZ(double x, double y, double z) {
    Extras extras;
    extras.z = z;
    InsertPoint(x, y, extras);
}

void ChartSeries::Clear() {
    // Swapping with empty columns frees their memory; clear() would keep the capacity.
    std::vector<double>().swap(x_);
    std::vector<double>().swap(y_);
    std::vector<double>().swap(z_);
    std::vector<double>().swap(error_);
    std::vector<std::uint8_t>().swap(nulls_);
    nullCount_ = 0;
    labels_.Clear();
    pointColours_.Clear();
    ++revision_;
}

std::size_t ChartSeries::PositionFor(double x) const {
    if (look_.order == PointOrder::Insertion || x_.empty() || !(x < x_.back()))
        return x_.size();
    return static_cast<std::size_t>(std::upper_bound(x_.begin(), x_.end(), x) - x_.begin());
}

namespace {

// Inserts value at position into an optional column that exists once any point used it;
// a column created late is filled with fill for the points before.
template <class T>
void InsertIntoColumn(std::vector<T>& column, std::size_t size, std::size_t position,
                      std::optional<T> value, T fill) {
    if (column.empty() && !value)
        return;
    if (column.empty())
        column.assign(size, fill);
    column.insert(column.begin() + static_cast<std::ptrdiff_t>(position), value.value_or(fill));
}

} // namespace

int ChartSeries::InsertPoint(double x, double y, const Extras& extras) {
    const std::size_t size = x_.size();
    const std::size_t at = PositionFor(x);
    if (at == size && z_.empty() && error_.empty() && nulls_.empty() && !extras.z &&
        !extras.error && !extras.null) {
        // The common case of a sounding: a plain point appended in time or height order.
        x_.push_back(x);
        y_.push_back(y);
        ++revision_;
        return static_cast<int>(at);
    }
    const auto offset = static_cast<std::ptrdiff_t>(at);
    InsertIntoColumn(z_, size, at, extras.z, 0.0);
    InsertIntoColumn(error_, size, at, extras.error, 0.0);
    InsertIntoColumn<std::uint8_t>(nulls_, size, at,
                                   extras.null ? std::optional<std::uint8_t>(1) : std::nullopt, 0);
    x_.insert(x_.begin() + offset, x);
    y_.insert(y_.begin() + offset, y);
    if (extras.null)
        ++nullCount_;
    if (at != size) {
        labels_.PointInserted(at);
        pointColours_.PointInserted(at);
    }
    ++revision_;
    return static_cast<int>(at);
}

std::size_t ChartSeries::CheckedIndex(int i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("Series " + name_ + ": point index out of bounds (" +
                                std::to_string(i) + ")");
    return static_cast<std::size_t>(i);
}

bool ChartSeries::IsNull(int i) const {
    const auto at = CheckedIndex(i);
    return !nulls_.empty() && nulls_[at] != 0;
}

double ChartSeries::XValue(int i) const {
    return x_[CheckedIndex(i)];
}

double ChartSeries::YValue(int i) const {
    return y_[CheckedIndex(i)];
}

double ChartSeries::ZValue(int i) const {
    const auto at = CheckedIndex(i);
    return z_.empty() ? 0.0 : z_[at];
}

double ChartSeries::ErrorValue(int i) const {
    const auto at = CheckedIndex(i);
    return error_.empty() ? 0.0 : error_[at];
}

std::string_view ChartSeries::Label(int i) const {
    return labels_.Find(CheckedIndex(i));
}

std::optional<Colour> ChartSeries::PointColour(int i) const {
    return pointColours_.Find(CheckedIndex(i));
}

std::size_t ChartSeries::PointMemoryBytes() const {
    return (x_.capacity() + y_.capacity() + z_.capacity() + error_.capacity()) * sizeof(double) +
           nulls_.capacity() + labels_.MemoryBytes() + pointColours_.MemoryBytes();
}

} // namespace vkt
