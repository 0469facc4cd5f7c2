/*
 * Checks how a BUFR file becomes a launch site with a list of levels, and how unusable files are
 * turned down. A good message gives a filled result and no operator message. Content that is not
 * one sounding gives an empty result and one message made of the file name and the fault, while a
 * file that is missing or not a regular file raises InOutError. Several tests prefix, cut or patch
 * the bytes of one fixture, so they depend on its exact layout.
 */
#include "readers/bufr_temp_reader.h"

#include "reader_test_support.h"
#include "store/errors.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace vkt {
namespace {

namespace chr = std::chrono;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A fixture that cannot be opened gives an empty string here, not an error; the failure then shows
// in the test that uses the bytes.
std::string FixtureBytes(const std::string& name) {
    std::ifstream in(Fixture(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// bufr_temp_three_levels.bufr: station 27612 (55.75 N, 37.61667 E, 187 m), radiosonde
// type 58, launched 2024-01-15 05:30; the levels 1000 hPa (187 gpm, 15 °C, Td 10 °C,
// 270° 10 m/s), 850 hPa (1500 gpm, 5.5 °C, no dew point, 180° 4.5 m/s) and 200 hPa
// (11800 gpm, -55.25 °C, Td -70 °C, no wind).
TEST(BufrTempReader, ReadsTheLaunchSiteAndEveryLevel) {
    RecordingPort port;
    const auto temp = ReadBufrTemp(port, Fixture("bufr_temp_three_levels.bufr"));
    // ASSERT ends the test here, as the lines below dereference the result.
    ASSERT_TRUE(temp);
    EXPECT_THAT(port.messages, IsEmpty());
    EXPECT_EQ(temp->wmoIndex, 27612);
    EXPECT_EQ(temp->radiosondeType, 58);
    EXPECT_EQ(temp->launch,
              chr::sys_days{chr::year(2024) / 1 / 15} + chr::hours(5) + chr::minutes(30));
    EXPECT_NEAR(*temp->latitude, 55.75, 1e-9);
    EXPECT_NEAR(*temp->longitude, 37.61667, 1e-9);
    EXPECT_NEAR(*temp->heightMetres, 187, 1e-9);
    ASSERT_EQ(temp->levels.size(), 3u);
    const BufrTempLevel& surface = temp->levels[0];
    EXPECT_NEAR(surface.p, 1000, 1e-9);
    EXPECT_NEAR(*surface.z, 187, 1e-9);
    EXPECT_NEAR(*surface.t, 15, 1e-9);
    EXPECT_NEAR(*surface.td, 10, 1e-9);
    EXPECT_NEAR(*surface.dir, 270, 1e-9);
    EXPECT_NEAR(*surface.speed, 10, 1e-9);
    // A value absent from the message must arrive as an empty optional, not as zero, which would
    // be a valid temperature or direction.
    EXPECT_FALSE(temp->levels[1].td);
    EXPECT_NEAR(*temp->levels[2].t, -55.25, 1e-9);
    EXPECT_FALSE(temp->levels[2].dir || temp->levels[2].speed);
}

TEST(BufrTempReader, AMessageAfterABulletinHeadingIsFound) {
    TempFolder folder;
    const auto file = folder.Write("bulletin.bin", "IUSD01 RUMS 150600\r\r\n" +
                                                       FixtureBytes("bufr_temp_three_levels.bufr"));
    RecordingPort port;
    const auto temp = ReadBufrTemp(port, file);
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->levels.size(), 3u);
}

TEST(BufrTempReader, AFileThatHoldsNoSoundingIsNamedWithItsFault) {
    TempFolder folder;
    const std::string message = FixtureBytes("bufr_temp_three_levels.bufr");
    // The library's own sample message is a surface observation (3 07 080).
    std::ifstream sample("/usr/share/eccodes/samples/BUFR4.tmpl", std::ios::binary);
    // If the sample file is not installed this string stays empty, and the synop.bufr case fails
    // with the fault expected for empty.bufr.
    std::ostringstream surface;
    surface << sample.rdbuf();
    std::string twoSubsets = message; // octets 5 and 6 of section 3 (after 8 + 22 octets)
    // Sections before this one take 30 octets, indexes 0 to 29, so octet 6 of section 3 has index
    // 35. It is the low byte of the big-endian subset count.
    twoSubsets[35] = 2;
    // The cut at 30 bytes falls just before section 3, so the start of the message is intact and
    // still it counts as no message.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"empty.bufr", "", "нет сообщения BUFR!"},
        {"text.bufr", "TTAA 65061 27612 99015 15250 27010=", "нет сообщения BUFR!"},
        {"cut.bufr", message.substr(0, 30), "нет сообщения BUFR!"},
        {"synop.bufr", surface.str(), "в сообщении BUFR нет уровней зондирования!"},
        {"two.bufr", twoSubsets, "сообщение BUFR не из одного выпуска!"},
    };
    for (const auto& [name, bytes, fault] : cases) {
        RecordingPort port;
        EXPECT_FALSE(ReadBufrTemp(port, folder.Write(name, bytes))) << name;
        EXPECT_THAT(port.messages, ElementsAre(std::string(name) + ": " + fault));
    }
}

TEST(BufrTempReader, AMissingFileIsAnInputError) {
    RecordingPort port;
    EXPECT_THROW(ReadBufrTemp(port, "/nonexistent/message.bufr"), InOutError);
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
// here. A reader that opened the path before checking its type would hang the test.
TEST(BufrTempReader, AFifoUnderTheMessagesNameIsNamedNotWaitedOn) {
    TempFolder folder;
    const auto fifo = folder.Path() / "flight.bufr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    RecordingPort port;
    try {
        ReadBufrTemp(port, fifo);
        ADD_FAILURE() << "a FIFO was read";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.what(), fifo.string() + " не обычный файл");
    }
}

} // namespace
} // namespace vkt
