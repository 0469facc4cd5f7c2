#include "readers/record_room.h"

#include "store/records.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

// A file of more records than any flight holds is read up to the limit: the records
// read stay and the error names the file.
TEST(RecordRoom, AFileOfMoreRecordsThanAnyFlightStopsAtTheLimit) {
    TempFolder folder;
    const auto file = folder.Write("A.TU", "0.0 15.0 87\r\n");
    TextStream text(file);
    RecordRoom room(file, text, 3);
    tMyBaseArray<TuSample> samples(0);
    for (int i = 0; i < 3; ++i)
        room.Add(samples, TuSample{});
    try {
        room.Add(samples, TuSample{});
        ADD_FAILURE() << "a record past the limit was added";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.what(), file.string() + ": больше 3 записей, остальные не прочитаны");
    }
    EXPECT_EQ(samples.Count(), 3);
}

} // namespace
} // namespace vkt
