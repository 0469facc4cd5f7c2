#include "readers/tae_reader.h"

#include "readers/file_finding.h"

#include "reader_test_support.h"
#include "store/errors.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

struct Level {
    float height, pressure, temperature, humidity, windDir, windSpeed;
};

void ExpectLevels(const std::vector<LevelRecord>& got, const std::vector<Level>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].Height, expected[i].height) << i;
        EXPECT_FLOAT_EQ(got[i].Pressure, expected[i].pressure) << i;
        EXPECT_FLOAT_EQ(got[i].Temperature, expected[i].temperature) << i;
        EXPECT_FLOAT_EQ(got[i].Humidity, expected[i].humidity) << i;
        EXPECT_FLOAT_EQ(got[i].WindDir, expected[i].windDir) << i;
        EXPECT_FLOAT_EQ(got[i].WindSpeed, expected[i].windSpeed) << i;
    }
}

struct TaeRead : ::testing::Test {
    SoundingStore store;
    RecordingPort port;
    TempFolder folder;
};

TEST_F(TaeRead, AvkApLevelsUnderTheExactHeader) {
    store.PrimaryLevels.AddRecord({});
    EXPECT_TRUE(ReadTaeAvkAp(store, port, Fixture("tae_avkap.TAE3"), LevelTarget::Primary));
    ExpectLevels(store.PrimaryLevels.Records(), {
                                                    {152, 1000, 15.3f, 85, 180, 12},
                                                    {1500, 850, 5.5f, 100, 190, 15},
                                                    {3000, 700, -5, 60, NoValue, NoValue},
                                                    {12345, 200, -55.5f, 20, 0, 0},
                                                });
    EXPECT_EQ(store.PrimaryLastWindLevel, 2) << "a blank pressure does not advance the index";
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(TaeRead, MarlVektorLevelsUnderAnyHeaderWithTd) {
    EXPECT_TRUE(ReadTaeMarlVektor(store, port, Fixture("tae_marl.TAE03"), LevelTarget::Secondary));
    ExpectLevels(store.SecondaryLevels.Records(),
                 {
                     {152, 1000, 15.3f, 85, 180, 12},
                     {1500, 850, 5.5f, 100, 190, 15},
                     {3000, 700, -5, 70, 200, NoValue},  // faster than 300 m/s
                     {4000, 600, -10, 60, 210, NoValue}, // a digit at position 23
                     {5000, 500, -20, NoValue, NoValue, NoValue},
                     {12345, 200, -55.5f, 40, 0, 0},
                 });
    EXPECT_EQ(store.SecondaryLastWindLevel, 4);
    EXPECT_TRUE(port.messages.empty()) << "skipped lines are silent";
    EXPECT_EQ(store.PrimaryLevels.Count(), 0);
}

TEST_F(TaeRead, NoHeader) {
    const auto file =
        folder.Write("a.TAE3", CrLfLines({"H  P  T  U  D  V  T D", " 1 0.1 1000.0 10.0"}));
    store.PrimaryLastWindLevel = 7;
    EXPECT_FALSE(ReadTaeAvkAp(store, port, file, LevelTarget::Primary));
    EXPECT_EQ(store.PrimaryLastWindLevel, 7) << "АВК-АП keeps the index";
    EXPECT_FALSE(ReadTaeMarlVektor(store, port, file, LevelTarget::Primary));
    EXPECT_EQ(store.PrimaryLastWindLevel, 0) << "МАРЛ / Вектор resets it";
    EXPECT_EQ(port.messages, (std::vector<std::string>{"Заголовок ТАЭ?!", "Заголовок ТАЭ?!"}));
    EXPECT_EQ(store.PrimaryLevels.Count(), 0);
    ASSERT_EQ(port.findings.size(), 2u);
    EXPECT_EQ(port.findings[0].file, file);
    EXPECT_EQ(port.findings[0].found, "строки заголовка «H      P     T  U   D    V   TD» нет, "
                                      "первая строка: «H  P  T  U  D  V  T D»");
    EXPECT_EQ(port.findings[1].found,
              "строки заголовка с «TD» нет, первая строка: «H  P  T  U  D  V  T D»");
}

TEST(FirstLineFinding, TellsAnEmptyFileAndTheFirstLineWithText) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        FileCodePage codePage;
        std::string found;
    };
    const Case cases[] = {
        {"empty", "", FileCodePage::Cp1251, "файл пуст"},
        {"blank lines only", "\r\n   \r\n", FileCodePage::Cp1251, "нет"},
        {"code page 1251", "\r\n  \xC2\xFB\xEF\xF3\xF1\xEA  \r\nH P", FileCodePage::Cp1251,
         "нет, первая строка: «Выпуск»"},
        {"code page 866", "\x82\xEB\xAF\xE3\xE1\xAA\r\n", FileCodePage::Cp866,
         "нет, первая строка: «Выпуск»"},
        {"a long line is cut", std::string(100, 'x'), FileCodePage::Cp1251,
         "нет, первая строка: «" + std::string(80, 'x') + "…»"},
    };
    for (const Case& c : cases) {
        const auto file = folder.Write("f.txt", c.bytes);
        const FileFinding finding = FirstLineFinding(file, "нет", c.codePage);
        EXPECT_EQ(finding.file, file) << c.name;
        EXPECT_EQ(finding.found, c.found) << c.name;
    }
}

constexpr const char* AvkApHeader = "H      P     T  U   D    V   TD";
constexpr const char* AvkApLevel = "    0.152 1000.0  15.3 85 180   12";

TEST_F(TaeRead, AvkApFaults) {
    struct Case {
        const char* name;
        const char* badLine;
        bool throwsConversion;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"humidity not an integer", "    0.300  990.0  14.0 8.5 180   12", true, {}},
        {"wind not an integer", "    0.300  990.0  14.0 85 1x0   12", true, {}},
        {"temperature not a number", "    0.300  990.0  1a.0 85 180   12", true, {}},
        {"height not a number", "    0.3x0  990.0  14.0 85 180   12", false, {"!Ошибка чтения!"}},
    };
    for (const Case& c : cases) {
        port.messages.clear();
        store.PrimaryLastWindLevel = 9;
        const auto file =
            folder.Write("a.TAE3", CrLfLines({AvkApHeader, AvkApLevel, c.badLine, AvkApLevel}));
        if (c.throwsConversion)
            EXPECT_THROW(ReadTaeAvkAp(store, port, file, LevelTarget::Primary), ConversionError)
                << c.name;
        else
            EXPECT_TRUE(ReadTaeAvkAp(store, port, file, LevelTarget::Primary)) << c.name;
        EXPECT_EQ(store.PrimaryLevels.Count(), 1) << c.name << ": reading stops, levels kept";
        EXPECT_EQ(store.PrimaryLastWindLevel, 0) << c.name << ": the index is set";
        EXPECT_EQ(port.messages, c.messages) << c.name;
    }
}

TEST_F(TaeRead, AvkApBadHeightIsReportedUnlessItEndsTheFile) {
    const std::string levels = AvkApHeader + std::string("\r\n") + AvkApLevel + "\r\n";
    EXPECT_TRUE(ReadTaeAvkAp(store, port, folder.Write("a.TAE3", levels + "    x.3x0"),
                             LevelTarget::Primary));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(ReadTaeAvkAp(store, port, folder.Write("b.TAE3", levels + "    x.3x0\r\n"),
                             LevelTarget::Primary));
    EXPECT_EQ(port.messages, std::vector<std::string>{"!Ошибка чтения!"});
    EXPECT_EQ(store.PrimaryLevels.Count(), 1);
}

constexpr const char* MarlHeader = "  H  P  T  U  D  V  TD";
constexpr const char* MarlLevel = "     1  0.152 1000.0   15.3  85 180  12";

TEST_F(TaeRead, MarlVektorBadHeightIsReportedAndTheNextLineReadInPlace) {
    const auto file = folder.Write(
        "a.TAE03", CrLfLines({MarlHeader, MarlLevel, "     2  0.x00  990.0   14.0  85 180  12",
                              "        1.000  900.0   10.0  80 190  15", "     3  x"}));
    EXPECT_TRUE(ReadTaeMarlVektor(store, port, file, LevelTarget::Primary));
    ExpectLevels(store.PrimaryLevels.Records(),
                 {{152, 1000, 15.3f, 85, 180, 12}, {1000, 900, 10, 80, 190, 15}});
    EXPECT_EQ(port.messages, std::vector<std::string>{"!Ошибка чтения!"})
        << "once: nothing but a line end follows the bad last line";
}

// The TD column after the wind speed: the file's own dew point, one per level, NoValue
// where the line gives none or no number; a humidity of 100 moves it one place on.
TEST_F(TaeRead, TheTdColumnGivesEachLevelsDewPoint) {
    const auto avkAp =
        folder.Write("a.TAE3", CrLfLines({AvkApHeader, "    0.152 1000.0  15.3 85 180   12  12.84",
                                          "    1.500  850.0   5.5 100 190   15   5.5", AvkApLevel,
                                          "    3.000  700.0  -5.0 60 200   20  ////",
                                          "    4.000  600.0 -10.0 60 210   20  -1x.0"}));
    EXPECT_TRUE(ReadTaeAvkAp(store, port, avkAp, LevelTarget::Primary));
    EXPECT_EQ(store.PrimaryDewPoints.Records(),
              (std::vector<float>{12.84f, 5.5f, NoValue, NoValue, NoValue}));
    EXPECT_EQ(store.PrimaryLevels.Count(), 5) << "a TD that is no number stops nothing";

    const auto marl = folder.Write(
        "m.TAE03", CrLfLines({MarlHeader, "     1  0.152 1000.0   15.3  85 180  12  12.84",
                              "     1  1.500  850.0    5.5  100 190  15   5.5", MarlLevel,
                              "     1  4.000  600.0  -10.0  60 210  20  -13.1   5"}));
    EXPECT_TRUE(ReadTaeMarlVektor(store, port, marl, LevelTarget::Secondary));
    EXPECT_EQ(store.SecondaryDewPoints.Records(),
              (std::vector<float>{12.84f, 5.5f, NoValue, -13.1f}));
    EXPECT_EQ(store.SecondaryLevels.Records()[3].WindSpeed, NoValue)
        << "the field at position 23 still voids the speed";
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(TaeRead, MarlVektorFaults) {
    // A humidity or wind value that is no integer stops reading silently; a temperature
    // that is no number passes to the caller.
    const auto badWind = folder.Write(
        "w.TAE03",
        CrLfLines({MarlHeader, MarlLevel, "     1  0.300  990.0   14.0  8x 180  12", MarlLevel}));
    EXPECT_TRUE(ReadTaeMarlVektor(store, port, badWind, LevelTarget::Primary));
    EXPECT_EQ(store.PrimaryLevels.Count(), 1);
    EXPECT_TRUE(port.messages.empty());

    const auto badTemperature = folder.Write(
        "t.TAE03", CrLfLines({MarlHeader, MarlLevel, "     1  0.300  990.0   1a.0  85 180  12"}));
    store.PrimaryLastWindLevel = 9;
    EXPECT_THROW(ReadTaeMarlVektor(store, port, badTemperature, LevelTarget::Primary),
                 ConversionError);
    EXPECT_EQ(store.PrimaryLevels.Count(), 1);
    EXPECT_EQ(store.PrimaryLastWindLevel, 0);
}

TEST_F(TaeRead, TheKindOfContentIsTheReaderThatTakesTheTable) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<FileKind> kind;
    };
    const Case cases[] = {
        {"АВК-АП header", CrLfLines({"report", AvkApHeader, AvkApLevel}), FileKind::AvkAp},
        {"МАРЛ header", CrLfLines({"report", MarlHeader, MarlLevel}), FileKind::MarlVektor},
        {"АВК-АП header below a TD line", CrLfLines({"TD of the day", AvkApHeader, AvkApLevel}),
         FileKind::AvkAp},
        {"no header", CrLfLines({"H P T U D V", AvkApLevel}), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaeKindOfContent(folder.Write("k.TAE3", c.bytes)), c.kind) << c.name;
    EXPECT_EQ(TaeKindOfContent(Fixture("tae_avkap.TAE3")), FileKind::AvkAp);
    EXPECT_EQ(TaeKindOfContent(Fixture("tae_marl.TAE03")), FileKind::MarlVektor);
    EXPECT_EQ(TaeKindOfContent(folder.Path() / "absent.TAE3"), std::nullopt);
}

} // namespace
} // namespace vkt
