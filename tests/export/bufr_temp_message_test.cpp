/*
 * Writes sample flights as BUFR messages and checks them with an independent decoder, the ecCodes
 * command line tools, which must be installed where the tests run. A dump is read as JSON into
 * lists of values by key, and these are compared with the flight's levels by index, within the
 * precision each element is coded in. Further tests cover the launch data, values that are unknown
 * or too large to code, and a flight that has no levels at all.
 */
#include "export/bufr_temp_message.h"

#include "export/document_file.h"

#include "exchange_flights.h"
#include "temp_folder.h"
#include "tool_run.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace vkt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The message as ecCodes' bufr_dump decodes it: every value of each key in the order of
// the data, null for a missing one.
class DumpedMessage {
public:
    explicit DumpedMessage(const fs::path& file) {
        const std::string quoted = "'" + file.string() + "'";
        // The order of the redirections matters: stderr is first sent to the captured output and
        // only then is stdout discarded, so this run yields the complaints alone. The second run
        // does the reverse, which keeps warnings out of the JSON.
        const ToolRun complaints = RunTool("bufr_dump -jf " + quoted + " 2>&1 >/dev/null");
        complaints_ = complaints.out;
        const ToolRun dump = RunTool("bufr_dump -jf " + quoted + " 2>/dev/null");
        exitCode_ = dump.exitCode;
        // Parsing throws on output that is not JSON, so a dump that prints nothing ends the test
        // here, before the exit code is compared.
        const Json decoded = Json::parse(dump.out);
        // Items without a key are passed over. A key that occurs once per level gathers its values
        // in message order, so index i is level i.
        for (const Json& item : decoded.at("messages"))
            if (item.is_object() && item.contains("key"))
                values_[item.at("key").get<std::string>()].push_back(item.at("value"));
    }

    int ExitCode() const { return exitCode_; }
    const std::string& Complaints() const { return complaints_; }
    // Throws when the message lacks the key altogether; an element coded as missing is present
    // with a null value.
    const std::vector<Json>& Values(const std::string& key) const { return values_.at(key); }
    const Json& Value(const std::string& key) const { return Values(key).at(0); }

private:
    int exitCode_ = -1;
    std::string complaints_;
    std::map<std::string, std::vector<Json>> values_;
};

// The levels hold temperatures in °C, the message holds kelvins.
constexpr double KelvinOffset = 273.15;

// The value decoded equals the written one within the element's scale; a missing one is
// null.
void ExpectCoded(const Json& decoded, const std::optional<double>& written, double unit,
                 const char* key) {
    if (!written) {
        EXPECT_TRUE(decoded.is_null()) << key << ": " << decoded;
        return;
    }
    // A failed ASSERT leaves only this helper, so the caller goes on to the next element.
    ASSERT_TRUE(decoded.is_number()) << key << ": " << decoded;
    // Rounding to the nearest step is off by half a step at most: pressure in steps of 10 Pa may
    // differ by 5 Pa, or 0.05 hPa. The small addend absorbs floating-point error.
    EXPECT_NEAR(decoded.get<double>(), *written, unit / 2 + 1e-9) << key;
}

class BufrTempLevels : public testing::TestWithParam<ExchangeCase> {
protected:
    TempFolder folder_;
};

TEST_P(BufrTempLevels, BufrDumpDecodesTheLevelsWithinTheirScales) {
    const ExchangeFlight flight = ExchangeFlightOf(GetParam());
    WriteBufrTemp(folder_.Path() / "flight.bufr", flight);
    const DumpedMessage dump(folder_.Path() / "flight.bufr");
    ASSERT_EQ(dump.ExitCode(), 0);
    EXPECT_EQ(dump.Complaints(), "");
    const ToolRun header =
        RunTool("bufr_get -p edition,bufrHeaderCentre,dataCategory,unexpandedDescriptors '" +
                (folder_.Path() / "flight.bufr").string() + "'");
    // Edition 4; 65535 is sixteen bits all set, which BUFR reads as a missing centre; category 2
    // is vertical soundings; the last number is the one sequence descriptor the message is built
    // from.
    EXPECT_EQ(header.out, "4 65535 2 309052\n");
    const std::size_t n = flight.levels.size();
    // Must hold before the loop, which indexes the decoded lists by the flight's level number.
    ASSERT_EQ(dump.Values("pressure").size(), n);
    const StationInfo station = SmallFlightStation();
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const ExchangeLevel& out = flight.levels[i];
        const SoundingLevel& l = out.level;
        // Wind is coded as a pair: a level with only a direction or only a speed is expected to
        // have both missing.
        const bool wind = l.dir && l.speed;
        // Positions are coded as offsets from the station, in degrees; a level without a position
        // gives a missing offset, not zero.
        const auto displacement = [&](const std::optional<double>& at, double from) {
            return at ? std::optional(*at - from) : std::nullopt;
        };
        ExpectCoded(dump.Values("pressure")[i], l.p * 100, 10, "pressure");
        ExpectCoded(dump.Values("nonCoordinateGeopotentialHeight")[i], l.z, 1, "height");
        ExpectCoded(dump.Values("airTemperature")[i], l.t + KelvinOffset, 0.01, "temperature");
        ExpectCoded(dump.Values("dewpointTemperature")[i],
                    l.td ? std::optional(*l.td + KelvinOffset) : std::nullopt, 0.01, "dew point");
        ExpectCoded(dump.Values("windDirection")[i], wind ? l.dir : std::nullopt, 1, "direction");
        ExpectCoded(dump.Values("windSpeed")[i], wind ? l.speed : std::nullopt, 0.1, "speed");
        ExpectCoded(dump.Values("timePeriod")[i], out.secondsSinceLaunch, 1, "time");
        ExpectCoded(dump.Values("latitudeDisplacement")[i],
                    displacement(out.latitude, station.Latitude), 1e-5, "latitude displacement");
        ExpectCoded(dump.Values("longitudeDisplacement")[i],
                    displacement(out.longitude, station.Longitude), 1e-5, "longitude displacement");
        // Flags, not a measurement, so they must match exactly.
        EXPECT_EQ(dump.Values("extendedVerticalSoundingSignificance")[i], out.significance);
    }
}

// The case name becomes the suffix of the test name, so it may hold only characters GoogleTest
// accepts there and must be unique.
INSTANTIATE_TEST_SUITE_P(Flights, BufrTempLevels, testing::ValuesIn(ExchangeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BufrTempMessage, TheLaunchSiteAndTimeAreThoseOfTheFlight) {
    TempFolder folder;
    WriteBufrTemp(folder.Path() / "flight.bufr", ExchangeFlightOf(ExchangeCases().front()));
    const DumpedMessage dump(folder.Path() / "flight.bufr");
    // The five-digit station index 27612 is coded in two parts, the block 27 and the station
    // number 612.
    EXPECT_EQ(dump.Value("blockNumber"), 27);
    EXPECT_EQ(dump.Value("stationNumber"), 612);
    EXPECT_EQ(dump.Value("radiosondeType"), 58);
    EXPECT_EQ(dump.Value("year"), 2024);
    EXPECT_EQ(dump.Value("month"), 1);
    EXPECT_EQ(dump.Value("day"), 15);
    EXPECT_EQ(dump.Value("hour"), 5);
    EXPECT_EQ(dump.Value("minute"), 30);
    // bufr_dump prints six significant digits.
    EXPECT_NEAR(dump.Value("latitude").get<double>(), 55.75, 1e-4);
    // Six digits turn 37.61667 into 37.6167, off by 0.00003 and so within the tolerance.
    EXPECT_NEAR(dump.Value("longitude").get<double>(), 37.61667, 1e-4);
    EXPECT_NEAR(dump.Value("heightOfStationGroundAboveMeanSeaLevel").get<double>(), 187, 0.05);
    // Flag table 0 08 042, 18 bits, bit 1 first: the surface is also the 1000 hPa standard
    // level (bits 1 and 2); the tropopause at 200 hPa is standard too (bits 2 and 3); the
    // 780 hPa level is significant for temperature and humidity (bits 5 and 6).
    const auto& significance = dump.Values("extendedVerticalSoundingSignificance");
    // Bit k of 18 has the weight 1 << (18 - k): bit 1 is 1 << 17, bit 2 is 1 << 16, and bits 5 and
    // 6 are 1 << 13 and 1 << 12.
    EXPECT_EQ(significance.front(), (1 << 17) + (1 << 16));
    EXPECT_EQ(significance.back(), (1 << 16) + (1 << 15));
    EXPECT_EQ(significance[3], (1 << 13) + (1 << 12));
}

TEST(BufrTempMessage, WhatTheFlightDoesNotKnowIsCodedMissing) {
    ExchangeFlight flight = ExchangeFlightOf(ExchangeCases()[1]);
    flight.wmoIndex.reset();
    flight.radiosondeType.reset();
    flight.station.reset();
    // Seventeen bits count to 131071 at most, so this height in metres must become missing and not
    // wrap round to a plausible lower one.
    flight.levels.back().level.z = 140000; // beyond the 17 bits of 0 10 009
    TempFolder folder;
    WriteBufrTemp(folder.Path() / "flight.bufr", flight);
    const DumpedMessage dump(folder.Path() / "flight.bufr");
    EXPECT_EQ(dump.Complaints(), "");
    for (const char* key : {"blockNumber", "stationNumber", "radiosondeType", "latitude"})
        EXPECT_TRUE(dump.Value(key).is_null()) << key;
    EXPECT_TRUE(dump.Values("nonCoordinateGeopotentialHeight").back().is_null());
}

TEST(BufrTempMessage, AFlightWithoutLevelsWritesNothing) {
    ExchangeFlight flight = ExchangeFlightOf(ExchangeCases().front());
    flight.levels.clear();
    TempFolder folder;
    try {
        WriteBufrTemp(folder.Path() / "flight.bufr", flight);
        // Reached only if the write did not throw; without it a silent success would pass the Step
        // check by never running it.
        ADD_FAILURE() << "written";
    } catch (const DocumentWriteError& error) {
        // The refusal belongs to composing the message, and the check below adds that no empty or
        // partial file is left behind.
        EXPECT_EQ(error.Step(), DocumentWriteStep::Compose);
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "flight.bufr"));
}

} // namespace
} // namespace vkt
