#include "readers/period_reader.h"

#include "reader_test_support.h"
#include "store/code_page.h"
#include "store/errors.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

struct PeriodRead : ::testing::Test {
    SoundingStore store;
    RecordingPort port;
    TempFolder folder;
};

TEST_F(PeriodRead, TdTimeOfDayAndPeriodsInUnitsOf08Microseconds) {
    const std::string text = CrLfLines({
        "12:34:56  1234  1500  1350  1420",
        "  00:00:10  0 0 0 0", // no sample
        "00:00:10  10 0 0 0",
        "12:00:00  1 2 3 4",
        "bad time  0 0 0 0", // skipped before the time is looked at
        "",
        " 9:05:07  5 5 5 5",
    });
    store.TdPeriods.AddRecord({});
    EXPECT_TRUE(ReadTdPeriods(store, port, folder.Write("a.TD", text)));
    const auto& s = store.TdPeriods.Records();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_DOUBLE_EQ(s[0].Time, (12 * 3600 + 34 * 60 + 56) / 86400.0);
    EXPECT_FLOAT_EQ(s[0].PeriodRef, 1234 * 0.8f);
    EXPECT_FLOAT_EQ(s[0].PeriodT1, 1500 * 0.8f);
    EXPECT_FLOAT_EQ(s[0].PeriodU, 1350 * 0.8f); // the third number is the humidity period
    EXPECT_FLOAT_EQ(s[0].PeriodT2, 1420 * 0.8f);
    EXPECT_FLOAT_EQ(s[1].PeriodRef, 8);
    EXPECT_FLOAT_EQ(s[1].PeriodT1, 0);
    EXPECT_DOUBLE_EQ(s[2].Time, 0.5);
    EXPECT_DOUBLE_EQ(s[3].Time, (9 * 3600 + 5 * 60 + 7) / 86400.0);
}

TEST_F(PeriodRead, TdTimeThatIsNoTimeOfDayPassesToTheCaller) {
    const char* badTimes[] = {"25:00:00", "12:60:00", "12-00-00", "ab:cd:ef",
                              "12:00:0x", "123:00:0", "12::00"};
    for (const char* time : badTimes) {
        const std::string text = CrLfLines({"00:00:01  1 1 1 1", std::string(time) + "  1 1 1 1"});
        EXPECT_THROW(ReadTdPeriods(store, port, folder.Write("a.TD", text)), ConversionError)
            << time;
        EXPECT_EQ(store.TdPeriods.Count(), 1) << time;
    }
    const std::string badPeriod = CrLfLines({"00:00:01  1 1 1 1", "00:00:02  1 x 1 1"});
    EXPECT_THROW(ReadTdPeriods(store, port, folder.Write("b.TD", badPeriod)), InOutError);
    EXPECT_EQ(store.TdPeriods.Count(), 1);
}

TEST_F(PeriodRead, CdSamplesAreTheTLinesStoredUnscaled) {
    const std::string text = CrLfLines({
        Utf8ToCp1251("Время  Ref  T1  U  T2"),
        "X 1 2 3 4 5",
        "  T 1.5 100 200 300 400",
        "T 0 5 5 5 5",
        "T 1.5 0 0 0 0",
        "t 2 1 1 1 1", // lower case is not a sample
        "",
        "T2.5 1 2 3 4",
    });
    EXPECT_TRUE(ReadCdPeriods(store, port, folder.Write("a.CD", text)));
    const auto& s = store.TdPeriods.Records();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_DOUBLE_EQ(s[0].Time, 1.5);
    EXPECT_FLOAT_EQ(s[0].PeriodRef, 100);
    EXPECT_FLOAT_EQ(s[0].PeriodT1, 200);
    EXPECT_FLOAT_EQ(s[0].PeriodU, 300);
    EXPECT_FLOAT_EQ(s[0].PeriodT2, 400);
    EXPECT_DOUBLE_EQ(s[1].Time, 2.5);

    const std::string bad = CrLfLines({"T 1 1 1 1 1", "T 2 1 one 1 1"});
    EXPECT_THROW(ReadCdPeriods(store, port, folder.Write("b.CD", bad)), InOutError);
    EXPECT_EQ(store.TdPeriods.Count(), 1);
}

TEST_F(PeriodRead, BlankFilesGiveNoSamples) {
    const auto blank = folder.Write("blank", "\r\n   \r\n\r\n");
    EXPECT_TRUE(ReadTdPeriods(store, port, blank));
    EXPECT_TRUE(ReadCdPeriods(store, port, blank));
    EXPECT_EQ(store.TdPeriods.Count(), 0);
}

} // namespace
} // namespace vkt
