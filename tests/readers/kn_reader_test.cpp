#include "readers/kn_reader.h"

#include "reader_test_support.h"
#include "store/errors.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

struct KnRead : ::testing::Test {
    SoundingStore store;
    RecordingPort port;
    TempFolder folder;
};

TEST_F(KnRead, LevelsAreTheLinesOfExactlyFiftyCharacters) {
    store.SecondaryLevels.AddRecord({});
    EXPECT_TRUE(ReadKnLevels(store, port, Fixture("kn_levels.KN")));
    const auto& s = store.SecondaryLevels.Records();
    ASSERT_EQ(s.size(), 4u) << "49 and 51 characters, report text and code groups are no levels";
    EXPECT_FLOAT_EQ(s[0].Height, 152); // metres as read
    EXPECT_FLOAT_EQ(s[0].Pressure, 1000);
    EXPECT_FLOAT_EQ(s[0].Temperature, 15.3f);
    EXPECT_FLOAT_EQ(s[0].Humidity, 80);
    EXPECT_FLOAT_EQ(s[0].WindDir, 180);
    EXPECT_FLOAT_EQ(s[0].WindSpeed, 2.5f);
    EXPECT_FLOAT_EQ(s[1].WindDir, 361);
    EXPECT_FLOAT_EQ(s[1].WindSpeed, 3);
    EXPECT_FLOAT_EQ(s[2].WindDir, NoValue); // beyond 361: no wind
    EXPECT_FLOAT_EQ(s[2].WindSpeed, NoValue);
    EXPECT_FLOAT_EQ(s[3].Height, 12000);
    EXPECT_EQ(store.SecondaryLastWindLevel, 2) << "missing wind counts, calm does not";
    EXPECT_EQ(s[3].Reserved1[0], 0);
}

TEST_F(KnRead, NoLevelGivesFalseAndIndexZero) {
    store.SecondaryLastWindLevel = 7;
    EXPECT_FALSE(ReadKnLevels(store, port, folder.Write("empty.KN", "")));
    EXPECT_EQ(store.SecondaryLastWindLevel, 0);
}

TEST_F(KnRead, ALevelLineThatDoesNotConvertPassesToTheCallerAfterTheIndex) {
    const std::string good = "  152 1000.0  15.3    5.2  80   12345180 2.5  0000";
    std::string bad = good;
    bad.replace(14, 4, "ab.c");
    const std::string calm = "  300  990.0  14.0    5.2  79   12345  0 0.0  0000";
    ASSERT_EQ(good.size(), 50u);
    ASSERT_EQ(calm.size(), 50u);
    const auto file = folder.Write("bad.KN", CrLfLines({good, calm, bad, good}));
    store.SecondaryLastWindLevel = 9;
    EXPECT_THROW(ReadKnLevels(store, port, file), ConversionError);
    EXPECT_EQ(store.SecondaryLevels.Count(), 2);
    EXPECT_EQ(store.SecondaryLastWindLevel, 0);
}

TEST_F(KnRead, TelemetryRecordsByTheirLetter) {
    const std::string text = CrLfLines({
        "k 2182 15230 820 3150", "t 2182 -12.4", "u 2182 67", "x 1 2", "k 100 5000 1500 3000 99",
        "  T 5 5", // capital letters are other text
    });
    store.SecondaryTu.AddRecord({});
    store.SecondaryCrd.AddRecord({});
    EXPECT_TRUE(ReadKnTelemetry(store, port, folder.Write("KN0001", text)));
    const auto& crd = store.SecondaryCrd.Records();
    ASSERT_EQ(crd.size(), 2u);
    EXPECT_FLOAT_EQ(crd[0].Time, 120.01f);
    EXPECT_FLOAT_EQ(crd[0].SlantRange, 15230);
    EXPECT_FLOAT_EQ(crd[0].Elevation, 49.2f);
    EXPECT_FLOAT_EQ(crd[0].Azimuth, 189);
    EXPECT_FLOAT_EQ(crd[1].Time, 5.5f);
    EXPECT_FLOAT_EQ(crd[1].Elevation, 90);
    EXPECT_FLOAT_EQ(crd[1].Azimuth, 180);
    const auto& tu = store.SecondaryTu.Records();
    ASSERT_EQ(tu.size(), 2u);
    EXPECT_FLOAT_EQ(tu[0].Temperature, -12.4f);
    EXPECT_FLOAT_EQ(tu[0].Humidity, NoValue);
    EXPECT_FLOAT_EQ(tu[1].Temperature, NoValue);
    EXPECT_FLOAT_EQ(tu[1].Humidity, 67);
    EXPECT_FLOAT_EQ(tu[1].Time, tu[0].Time);
}

TEST_F(KnRead, TelemetryNumberThatDoesNotConvertPassesToTheCaller) {
    const auto file = folder.Write("KN0002", CrLfLines({"t 10 1.5", "k 20 1x 3 4"}));
    EXPECT_THROW(ReadKnTelemetry(store, port, file), InOutError);
    EXPECT_EQ(store.SecondaryTu.Count(), 1);
    EXPECT_EQ(store.SecondaryCrd.Count(), 0);
}

} // namespace
} // namespace vkt
