#include "store/sounding_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace vkt {
namespace {

TEST(RecordList, GrowsPastItsInitialCapacity) {
    tMyBaseArray<TuSample> list(1800);
    for (int i = 0; i < 1801; ++i)
        list.AddRecord({static_cast<float>(i), 1.0f, 2.0f});
    ASSERT_EQ(list.Count(), 1801);
    EXPECT_EQ(list.GetRecord(1800).Time, 1800.0f);
    EXPECT_EQ(list.GetRecord(0).Time, 0.0f);
}

TEST(RecordList, CopiesRecordsInAndOutByteForByte) {
    tMyBaseArray<LevelRecord> list(720);
    LevelRecord r;
    std::memset(static_cast<void*>(&r), 0xA5, sizeof r);
    r.Height = 1500;
    list.AddRecord(r);
    r.Height = 0; // the stored copy is not the caller's record
    const LevelRecord back = list.GetRecord(0);
    EXPECT_EQ(back.Height, 1500.0f);
    r.Height = 1500;
    EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
}

TEST(RecordList, IndexOutsideTheListIsAnError) {
    tMyBaseArray<CrdSample> list(4);
    EXPECT_THROW(list.GetRecord(0), std::out_of_range);
    list.AddRecord({});
    EXPECT_THROW(list.GetRecord(-1), std::out_of_range);
    EXPECT_THROW(list.GetRecord(1), std::out_of_range);
    list.Clear();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(LevelRecord, WindLevelNeedsBothFieldsNonZero) {
    LevelRecord r;
    r.WindDir = NoValue;
    r.WindSpeed = 5;
    EXPECT_TRUE(IsWindLevel(r));
    r.WindSpeed = 0;
    EXPECT_FALSE(IsWindLevel(r));
}

TEST(SoundingStore, StartsEmptyInTheCurrentDirectory) {
    SoundingStore store;
    EXPECT_FALSE(store.DataFolder.empty());
    EXPECT_EQ(store.PrimaryLevels.Count() + store.ProfSamples.Count() + store.TdPeriods.Count(), 0);
    EXPECT_EQ(store.PrimaryLastWindLevel, 0);
}

} // namespace
} // namespace vkt
