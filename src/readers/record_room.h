// Growth of a store list while a large text file is read. When the list's room is used up
// it is grown once to what the rest of the file will hold at the bytes per record read so
// far (and a tenth more), instead of doubling: doubling leaves up to twice the room the
// records need, and three times while the records are copied over. A file of more records
// than any flight holds is read up to MaxRecordsOfAFile.
#pragma once

#include "store/errors.h"
#include "store/record_list.h"
#include "store/text_stream.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>

namespace vkt {

// More samples than a day-long flight at ten a second: a file with more is no flight's
// (a log, a joined copy of many flights), and its records would fill the memory.
inline constexpr int MaxRecordsOfAFile = 1'000'000;

// "<file>: больше N записей, остальные не прочитаны".
inline std::string TooManyRecordsMessage(const std::filesystem::path& file, int maxRecords) {
    return file.string() + ": больше " + std::to_string(maxRecords) +
           " записей, остальные не прочитаны";
}

class RecordRoom {
public:
    RecordRoom(const std::filesystem::path& file, const TextStream& text,
               int maxRecords = MaxRecordsOfAFile)
        : text_(text), file_(file), maxRecords_(maxRecords) {
        std::error_code unknown;
        const auto size = std::filesystem::file_size(file, unknown);
        fileSize_ = unknown ? 0 : static_cast<double>(size);
    }

    // Throws InOutError (TooManyRecordsMessage) instead of adding a record past
    // maxRecords; the records read stay.
    template <class Record> void Add(tMyBaseArray<Record>& list, const Record& record) {
        if (list.Count() >= maxRecords_)
            throw InOutError(TooManyRecordsMessage(file_, maxRecords_));
        if (list.Count() == list.Capacity())
            Grow(list);
        list.AddRecord(record);
    }

private:
    template <class Record> void Grow(tMyBaseArray<Record>& list) const {
        const auto consumed = static_cast<double>(text_.BytesConsumed());
        if (list.Count() == 0 || consumed <= 0 || consumed >= fileSize_)
            return; // the list's own growth
        const double perRecord = consumed / list.Count();
        const double expected = list.Count() + (fileSize_ - consumed) / perRecord * 1.1 + 64;
        // A file whose head holds records and whose rest is something else (zeros of a
        // damaged copy) must not reserve room for records it never holds.
        const double mostReserved =
            std::max(static_cast<double>(MaxReservedBytes / sizeof(Record)), 2.0 * list.Count());
        list.Reserve(
            static_cast<int>(std::min({expected, mostReserved, static_cast<double>(INT_MAX)})));
    }

    static constexpr std::size_t MaxReservedBytes = std::size_t{64} << 20;

    const TextStream& text_;
    std::filesystem::path file_;
    int maxRecords_;
    double fileSize_ = 0;
};

} // namespace vkt
