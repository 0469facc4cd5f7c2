// A value that only a few points of a series carry (a label, an own colour), stored
// by point index so that the points without it cost nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

template <class Value> class SparseColumn {
public:
    // A point was inserted at index: the points from there on move up by one.
    void PointInserted(std::size_t index) {
        const auto from = LowerBound(index);
        for (auto it = indices_.begin() + from; it != indices_.end(); ++it)
            ++*it;
    }

    // Gives the point at index its value; call after PointInserted(index).
    void Set(std::size_t index, const Value& value) {
        const auto at = LowerBound(index);
        indices_.insert(indices_.begin() + at, static_cast<std::uint32_t>(index));
        values_.insert(values_.begin() + at, value);
    }

    std::optional<Value> Find(std::size_t index) const {
        const auto at = LowerBound(index);
        if (at < indices_.size() && indices_[at] == index)
            return values_[at];
        return std::nullopt;
    }

    bool Empty() const { return indices_.empty(); }
    std::size_t Size() const { return indices_.size(); }

    void Clear() {
        std::vector<std::uint32_t>().swap(indices_);
        std::vector<Value>().swap(values_);
    }

    std::size_t MemoryBytes() const {
        return indices_.capacity() * sizeof(std::uint32_t) + values_.capacity() * sizeof(Value);
    }

private:
    std::size_t LowerBound(std::size_t index) const {
        return static_cast<std::size_t>(std::lower_bound(indices_.begin(), indices_.end(), index) -
                                        indices_.begin());
    }

    std::vector<std::uint32_t> indices_;
    std::vector<Value> values_;
};

// Labels share one character pool; each labelled point keeps the place of its text.
class SparseLabels {
public:
    void PointInserted(std::size_t index) { places_.PointInserted(index); }

    void Set(std::size_t index, std::string_view label) {
        places_.Set(index, Place{static_cast<std::uint32_t>(pool_.size()),
                                 static_cast<std::uint32_t>(label.size())});
        pool_.append(label);
    }

    std::string_view Find(std::size_t index) const {
        const auto place = places_.Find(index);
        if (!place)
            return {};
        return std::string_view(pool_).substr(place->start, place->size);
    }

    bool Empty() const { return places_.Empty(); }

    void Clear() {
        places_.Clear();
        std::string().swap(pool_);
    }

    std::size_t MemoryBytes() const { return places_.MemoryBytes() + pool_.capacity(); }

private:
    struct Place {
        std::uint32_t start;
        std::uint32_t size;
    };
    SparseColumn<Place> places_;
    std::string pool_;
};

} // namespace vkt
