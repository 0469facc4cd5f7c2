// tMyBaseArray: an owning list of fixed-size records, copied in and out by value.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace vkt {

template <class Record> class tMyBaseArray {
public:
    explicit tMyBaseArray(int initialCapacity) { records_.reserve(initialCapacity); }

    static constexpr int RecordSize = sizeof(Record);

    void AddRecord(const Record& r) { records_.push_back(r); }

    Record GetRecord(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
        return records_[static_cast<std::size_t>(index)];
    }

    int Count() const { return static_cast<int>(records_.size()); }
    // Room for count records in all; a reader that knows its file's size grows the list
    // once instead of doubling it.
    void Reserve(int count) { records_.reserve(static_cast<std::size_t>(count)); }
    int Capacity() const { return static_cast<int>(records_.capacity()); }
    bool Empty() const { return records_.empty(); }

    // Frees every record; the pre-allocated room is kept for the next sounding.
    void Clear() { records_.clear(); }

    // Read-only view for consumers that walk the list in index order.
    const std::vector<Record>& Records() const { return records_; }

private:
    std::vector<Record> records_;
};

} // namespace vkt
