#include "readers/edt_res_reader.h"

#include "reader_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vkt {
namespace {

std::string Bytes(const void* data, std::size_t size) {
    return std::string(static_cast<const char*>(data), size);
}

std::string EdtFile(const std::vector<LevelRecord>& levels) {
    std::string bytes(32, 'H');
    for (const LevelRecord& level : levels)
        bytes += Bytes(&level, sizeof level);
    return bytes;
}

LevelRecord EdtLevel(float height, float windDir, float windSpeed) {
    LevelRecord level;
    level.Height = height;
    level.WindDir = windDir;
    level.WindSpeed = windSpeed;
    level.Reserved3[1] = 0xAB; // carried unchanged
    return level;
}

struct Coordinate {
    float time, range, elevation, azimuth;
    unsigned char flag = 0;
};

std::string CoordinateFile(std::uint16_t recordSize, const std::vector<Coordinate>& records) {
    std::string bytes = "CRD HEADER TEXT";
    bytes += Bytes(&recordSize, 2);
    for (const Coordinate& c : records) {
        std::string record(recordSize, '\x7F');
        const float fields[] = {c.time, c.range, c.elevation, c.azimuth};
        std::memcpy(record.data() + 2, fields,
                    std::min<std::size_t>(sizeof fields, recordSize - 2));
        if (recordSize > 18)
            record[18] = static_cast<char>(c.flag);
        bytes += record;
    }
    return bytes;
}

struct EdtResRead : ::testing::Test {
    SoundingStore store;
    RecordingPort port;
    TempFolder folder;
};

TEST_F(EdtResRead, EdtRecordsAreStoredUnchanged) {
    const std::vector<LevelRecord> levels = {EdtLevel(100, 180, 5), EdtLevel(200, 190, 6),
                                             EdtLevel(300, -999, 0), EdtLevel(400, 0, 0)};
    store.SecondaryLevels.AddRecord({});
    EXPECT_TRUE(ReadEdtLevels(store, port, folder.Write("a.EDT", EdtFile(levels))));
    ASSERT_EQ(store.SecondaryLevels.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const LevelRecord got = store.SecondaryLevels.GetRecord(i);
        EXPECT_EQ(std::memcmp(&got, &levels[static_cast<std::size_t>(i)], sizeof got), 0) << i;
    }
    EXPECT_EQ(store.SecondaryLastWindLevel, 1) << "direction -999 with speed 0 is no wind level";
}

TEST_F(EdtResRead, EdtWithoutWindLevelsOrLevels) {
    EXPECT_TRUE(ReadEdtLevels(store, port, folder.Write("a.EDT", EdtFile({}))));
    EXPECT_EQ(store.SecondaryLevels.Count(), 0);
    EXPECT_EQ(store.SecondaryLastWindLevel, -1);
}

TEST_F(EdtResRead, EdtFaultsKeepTheCompleteRecordsAndTheOldIndex) {
    const std::string twoLevels = EdtFile({EdtLevel(100, 180, 5), EdtLevel(200, 190, 6)});
    struct Case {
        const char* name;
        std::string bytes;
        int levels;
    };
    const Case cases[] = {
        {"short header", std::string(31, 'H'), 0},
        {"empty", "", 0},
        {"incomplete last record", twoLevels.substr(0, twoLevels.size() - 1), 1},
        {"one byte beyond", twoLevels + "x", 2},
    };
    for (const Case& c : cases) {
        store.SecondaryLastWindLevel = 5;
        EXPECT_FALSE(ReadEdtLevels(store, port, folder.Write("a.EDT", c.bytes))) << c.name;
        EXPECT_EQ(store.SecondaryLevels.Count(), c.levels) << c.name;
        EXPECT_EQ(store.SecondaryLastWindLevel, 5) << c.name;
    }
    EXPECT_FALSE(ReadEdtLevels(store, port, folder.Path() / "absent.EDT"));
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(EdtResRead, AnEdtCutInsideARecordOrItsHeaderIsNamed) {
    const std::string twoLevels = EdtFile({EdtLevel(100, 180, 5), EdtLevel(200, 190, 6)});
    struct Case {
        const char* name;
        std::string bytes;
        bool cut;
    };
    const Case cases[] = {
        {"whole", twoLevels, false},
        {"no level", EdtFile({}), false},
        {"empty", "", false},
        {"inside the last record", twoLevels.substr(0, twoLevels.size() - 1), true},
        {"inside the header", std::string(31, 'H'), true},
    };
    for (const Case& c : cases) {
        const auto warning = EdtCutWarning(folder.Write("A0011231.EDT", c.bytes));
        EXPECT_EQ(warning.has_value(), c.cut) << c.name;
        if (warning) {
            EXPECT_EQ(warning->find("Файл A0011231.EDT обрывается посреди записи уровня"), 0u);
        }
    }
    EXPECT_FALSE(EdtCutWarning(folder.Path() / "absent.EDT"));
}

TEST_F(EdtResRead, EdtLargerThanOneReadBuffer) {
    std::vector<LevelRecord> levels;
    for (int i = 0; i < 5000; ++i)
        levels.push_back(EdtLevel(static_cast<float>(i), i < 4321 ? 1.0f : 0.0f, 1));
    EXPECT_TRUE(ReadEdtLevels(store, port, folder.Write("a.EDT", EdtFile(levels))));
    ASSERT_EQ(store.SecondaryLevels.Count(), 5000);
    EXPECT_FLOAT_EQ(store.SecondaryLevels.GetRecord(4999).Height, 4999);
    EXPECT_EQ(store.SecondaryLastWindLevel, 4320);
}

TEST_F(EdtResRead, CoordinateConversions) {
    const auto file = folder.Write(
        "a.CR1", CoordinateFile(21, {{20000, 152.3f, -187.5f, 3000}, // first: stale time
                                     {20000, 0, -187.6f, 0},
                                     {5, 1, 100, -1}}));
    store.SecondaryCrd.AddRecord({});
    EXPECT_TRUE(ReadResCoordinates(store, port, file));
    const auto& s = store.SecondaryCrd.Records();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_FLOAT_EQ(s[0].Time, 0);
    EXPECT_FLOAT_EQ(s[0].SlantRange, 1523);
    EXPECT_FLOAT_EQ(s[0].Elevation, -11.25f);
    EXPECT_FLOAT_EQ(s[0].Azimuth, 180);
    EXPECT_FLOAT_EQ(s[1].Time, 20000);
    EXPECT_FLOAT_EQ(s[1].SlantRange, NoValue);
    EXPECT_FLOAT_EQ(s[1].Elevation, NoValue);
    EXPECT_FLOAT_EQ(s[1].Azimuth, NoValue);
    EXPECT_FLOAT_EQ(s[2].Elevation, 6);
    EXPECT_FLOAT_EQ(s[2].Azimuth, NoValue);
}

TEST_F(EdtResRead, CoordinateFlagByteCountsOnlyInRecordsOf21Bytes) {
    struct Case {
        std::uint16_t recordSize;
        int samples;
    };
    const Case cases[] = {{21, 2}, {19, 3}, {18, 3}, {40, 3}};
    for (const Case& c : cases) {
        const auto file = folder.Write(
            "a.CR1",
            CoordinateFile(c.recordSize, {{1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 0}}));
        EXPECT_TRUE(ReadResCoordinates(store, port, file)) << c.recordSize;
        EXPECT_EQ(store.SecondaryCrd.Count(), c.samples) << c.recordSize;
    }
}

TEST_F(EdtResRead, CoordinateFileLargerThanOneReadBuffer) {
    std::vector<Coordinate> records;
    for (int i = 0; i < 9000; ++i)
        records.push_back({static_cast<float>(i), 1, 1, 1, static_cast<unsigned char>(i % 3)});
    EXPECT_TRUE(
        ReadResCoordinates(store, port, folder.Write("a.CR1", CoordinateFile(21, records))));
    ASSERT_EQ(store.SecondaryCrd.Count(), 6000) << "every third record has flag byte 2";
    EXPECT_FLOAT_EQ(store.SecondaryCrd.GetRecord(5999).Time, 8998);
}

TEST_F(EdtResRead, CoordinateFilesThatCannotBeRead) {
    std::string tooMany = CoordinateFile(1, {});
    tooMany += std::string(65536, '\0');
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"short header", "CRD HEADER TEXT\x15"},
        {"record size 0", CoordinateFile(0, {})},
        {"record size below the fields", CoordinateFile(17, {{1, 1, 1, 1}})},
        {"more than 65535 records", tooMany},
    };
    for (const Case& c : cases) {
        store.SecondaryCrd.AddRecord({});
        EXPECT_FALSE(ReadResCoordinates(store, port, folder.Write("a.CR2", c.bytes))) << c.name;
        EXPECT_EQ(store.SecondaryCrd.Count(), 0) << c.name;
    }
    EXPECT_FALSE(ReadResCoordinates(store, port, folder.Path() / "absent.CR1"));
    EXPECT_TRUE(ReadResCoordinates(store, port, folder.Write("h.CR1", CoordinateFile(21, {}))));
}

} // namespace
} // namespace vkt
