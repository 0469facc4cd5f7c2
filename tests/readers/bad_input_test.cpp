// Whatever bytes a file holds, every reader returns or raises one of the typed errors.
#include "readers/bufr_temp_reader.h"
#include "readers/edt_res_reader.h"
#include "readers/kn_reader.h"
#include "readers/period_reader.h"
#include "readers/profile_reader.h"
#include "readers/tae_reader.h"
#include "readers/tu_crd_reader.h"

#include "reader_test_support.h"
#include "store/errors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

namespace vkt {
namespace {

using Reader = std::function<void(SoundingStore&, OperatorPort&, const std::filesystem::path&)>;

struct NamedReader {
    const char* name;
    Reader read;
};

const std::vector<NamedReader>& AllReaders() {
    using P = const std::filesystem::path&;
    static const std::vector<NamedReader> readers = {
        {"prof", [](SoundingStore& s, OperatorPort& o, P f) { ReadProfile(s, o, f, true); }},
        {"RAW", [](SoundingStore& s, OperatorPort& o, P f) { ReadProfile(s, o, f, false); }},
        {"TU", [](SoundingStore& s, OperatorPort& o, P f) { ReadTu(s.PrimaryTu, o, f); }},
        {"CRD", [](SoundingStore& s, OperatorPort& o, P f) { ReadCrd(s.SecondaryCrd, o, f); }},
        {"TAE3", [](SoundingStore& s, OperatorPort& o,
                    P f) { ReadTaeAvkAp(s, o, f, LevelTarget::Primary); }},
        {"TAE03", [](SoundingStore& s, OperatorPort& o,
                     P f) { ReadTaeMarlVektor(s, o, f, LevelTarget::Primary); }},
        {"TD", [](SoundingStore& s, OperatorPort& o, P f) { ReadTdPeriods(s, o, f); }},
        {"CD", [](SoundingStore& s, OperatorPort& o, P f) { ReadCdPeriods(s, o, f); }},
        {"KN", [](SoundingStore& s, OperatorPort& o, P f) { ReadKnLevels(s, o, f); }},
        {"KN telemetry", [](SoundingStore& s, OperatorPort& o, P f) { ReadKnTelemetry(s, o, f); }},
        {"EDT", [](SoundingStore& s, OperatorPort& o, P f) { ReadEdtLevels(s, o, f); }},
        {"CR?", [](SoundingStore& s, OperatorPort& o, P f) { ReadResCoordinates(s, o, f); }},
        {"BUFR", [](SoundingStore&, OperatorPort& o, P f) { ReadBufrTemp(o, f); }},
    };
    return readers;
}

void ExpectTypedOutcome(const NamedReader& reader, const std::filesystem::path& file,
                        const std::string& what) {
    SoundingStore store;
    RecordingPort port;
    try {
        reader.read(store, port, file);
    } catch (const InOutError&) {
    } catch (const ConversionError&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << reader.name << " on " << what << ": untyped error " << e.what();
    }
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(BadInput, EveryTruncationOfEveryFixture) {
    TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(VKT_FIXTURES)) {
        const std::string bytes = FileBytes(entry.path());
        for (std::size_t length = 0; length <= bytes.size(); ++length) {
            const auto file = folder.Write("cut", bytes.substr(0, length));
            for (const NamedReader& reader : AllReaders())
                ExpectTypedOutcome(reader, file,
                                   entry.path().filename().string() + " cut at " +
                                       std::to_string(length));
        }
    }
}

TEST(BadInput, GarbageNulBytesAndAVeryLongLine) {
    std::mt19937 random(20240501);
    std::string garbage(200000, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    std::string nearlyText(200000, ' ');
    const char alphabet[] = "0123456789.-+eE /:ktuTUDVIR\r\n\t\0";
    for (char& c : nearlyText)
        c = alphabet[random() % (sizeof alphabet - 1)];
    std::string longLine;
    while (longLine.size() < 10'000'000)
        longLine += "k 1 2 x3 t u 1.5 ";
    const std::pair<const char*, std::string> inputs[] = {
        {"empty", ""},
        {"NUL bytes", std::string(5000, '\0')},
        {"binary garbage", garbage},
        {"text-like garbage", nearlyText},
        {"a 10 MB line", longLine},
        {"a 10 MB number", std::string(10'000'000, '7')},
    };
    TempFolder folder;
    for (const auto& [what, bytes] : inputs) {
        const auto file = folder.Write("bad", bytes);
        for (const NamedReader& reader : AllReaders())
            ExpectTypedOutcome(reader, file, what);
    }
}

// The readers behind a dialog whose masks let another flight file through (the period,
// АВК-М and coordinate dialogs) say so: their error, or a message naming the file.
TEST(BadInput, AnotherFlightFileIsNeverTakenInSilence) {
    const std::set<std::string> dialogReaders = {"TD", "CD", "KN", "CR?", "BUFR"};
    for (const char* fixture : {"tae_avkap.TAE3", "tae_marl.TAE03", "raw_report.RAWDATA"})
        for (const NamedReader& reader : AllReaders()) {
            if (!dialogReaders.contains(reader.name))
                continue;
            SoundingStore store;
            RecordingPort port;
            bool raised = false;
            try {
                reader.read(store, port, Fixture(fixture));
            } catch (const std::exception&) {
                raised = true;
            }
            const bool told =
                port.messages.size() == 1 && port.messages[0].find(fixture) != std::string::npos;
            EXPECT_TRUE(raised || told) << reader.name << " on " << fixture;
        }
}

} // namespace
} // namespace vkt
