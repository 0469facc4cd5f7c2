// End-to-end runs of vktarchive-cli --climatology over a small archive of known flights.
#include "climate_flights.h"
#include "temp_folder.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vkt {
namespace {

using Json = nlohmann::ordered_json;

// Every test gets a fresh archive, cache and output folder, because googletest constructs the
// fixture anew for each one. The five flights are two of December 2008, launched at 06:30, and
// three of January 2009, launched at 00:00; the expected counts below all follow from them.
class CliClimatology : public ::testing::Test {
protected:
    // Members are initialised before the constructor body runs, so archive_ already exists here
    // although it is declared further down.
    CliClimatology() { archive_test::WriteClimateArchive(archive_.Path()); }

    ProgramRun Run(const std::vector<std::string>& arguments) const {
        // The cache home points into a temporary folder, so a run neither reads nor changes the
        // cache of whoever runs the tests.
        return RunProgram(VKT_BIN_DIR "/vktarchive-cli", arguments, output_,
                          "XDG_CACHE_HOME='" + cache_.Path().string() + "'");
    }

    std::string Folder() const { return archive_.Path().string(); }

    TempFolder archive_;
    TempFolder cache_;
    TempFolder output_;
};

TEST_F(CliClimatology, WritesTheMonthsAndTheReportAsJson) {
    const ProgramRun run = Run({"--climatology", Folder(), "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json["flights"], 5);
    EXPECT_EQ(json["from"], "2008-12-30");
    EXPECT_EQ(json["to"], "2009-01-12");
    ASSERT_EQ(json["months"].size(), 12u);
    const Json& january = json["months"][0];
    EXPECT_EQ(january["month"], 1);
    EXPECT_EQ(january["flights"], 3);
    ASSERT_EQ(january["levels"].size(), 16u);
    // Index 4 is the 500 hPa surface, which the check of "p" below confirms.
    const Json& at500 = january["levels"][4];
    std::vector<std::string> keys;
    for (const auto& [key, value] : at500.items())
        keys.push_back(key);
    // Json is ordered_json, which keeps the keys as written; with plain nlohmann::json they would
    // come back sorted and this check of the order could not hold.
    EXPECT_EQ(keys, (std::vector<std::string>{"p", "z", "t", "td", "rh", "u", "v", "speed"}));
    EXPECT_EQ(at500["p"].dump(), "500");
    EXPECT_EQ(at500["z"].dump(), R"({"n":3,"mean":5600,"sd":0})")
        << "count, mean and deviation; whole numbers without .0";
    // The January flights have -20, -22 and -24 °C here: the mean is -22, and the squared
    // deviations 4 + 0 + 4 divided by 3 - 1 give 4, so the deviation is 2.
    EXPECT_EQ(at500["t"].dump(), R"({"n":3,"mean":-22,"sd":2})");
    EXPECT_EQ(at500["td"]["n"], 3) << "from the humidity of levels without a dew point column";
    EXPECT_LT(at500["td"]["mean"].get<double>(), -22);
    EXPECT_EQ(at500["u"].dump(), R"({"n":3,"mean":20,"sd":0})") << "a west wind of 20 m/s";
    EXPECT_EQ(at500["speed"].dump(), R"({"n":3,"mean":20,"sd":0})");
    // With a count of 0 the mean and deviation are null, not 0, which would read as a measured
    // value.
    EXPECT_EQ(january["levels"][15]["td"].dump(), R"({"n":0,"mean":null,"sd":null})");
    for (const char* key : {"p", "z", "t"})
        EXPECT_EQ(january["tropopause"][key]["n"], 2) << key;
    for (const char* key : {"p", "z", "speed"})
        EXPECT_TRUE(january["maxWind"][key].contains("sd")) << key;
    // Index 5 is June. A month without flights keeps its place in the array, so the month number
    // minus 1 is a valid index.
    EXPECT_EQ(json["months"][5]["flights"], 0);
    EXPECT_EQ(json["months"][5]["levels"][0]["t"]["mean"], nullptr);

    ASSERT_EQ(json["report"].size(), 2u);
    // The two tops are taken from the output itself, so this pins the key order and every other
    // value of the December row but not the heights. The one mismatch is the 20081230-0630 flight,
    // whose message differs at 700 hPa.
    EXPECT_EQ(json["report"][0].dump(),
              R"({"year":2008,"month":12,"flights":2,"reached100":0,"reached50":0,)"
              R"("reached10":0,"meanTop":)" +
                  json["report"][0]["meanTop"].dump() + R"(,"maxTop":)" +
                  json["report"][0]["maxTop"].dump() + R"(,"errors":0,"tempMismatches":1})");
    // The third January flight ends at 150 hPa and so reaches none of the three pressures.
    EXPECT_EQ(json["report"][1]["reached100"], 2);
    EXPECT_EQ(json["report"][1]["reached10"], 2);
    EXPECT_EQ(json["report"][1]["maxTop"], 31000);
}

TEST_F(CliClimatology, KeepsTheLaunchHoursAndTheDateRange) {
    // The selection is appended to a complete command line, so each call differs only in the
    // options under test.
    const auto flights = [&](std::vector<std::string> selection) {
        std::vector<std::string> arguments = {"--climatology", Folder(), "--json", "-"};
        arguments.insert(arguments.end(), selection.begin(), selection.end());
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Json::parse(run.out)["flights"].get<int>();
    };
    EXPECT_EQ(flights({"--hours", "6"}), 2) << "06:30 lies in hour 6";
    // All three come from hour 0; no flight was launched in hour 12, and an hour that matches
    // nothing is no error.
    EXPECT_EQ(flights({"--hours", "0,12"}), 3);
    EXPECT_EQ(flights({"--hours", "5,7"}), 0);
    EXPECT_EQ(flights({"--from", "2009-01-11"}), 2);
    // Both bounds include their own day: the flight of 31 December counts here, as that of 11
    // January does above. "06" means the same hour as "6".
    EXPECT_EQ(flights({"--to", "2008-12-31", "--hours", "06"}), 2);
}

TEST_F(CliClimatology, WritesTwoCsvFiles) {
    // The test does not create "made"; the run has to do so before it writes the two files.
    const std::string folder = (output_.Path() / "made").string();
    const ProgramRun run = Run({"--climatology", Folder(), "--csv", folder});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string climate = ReadFileBytes(output_.Path() / "made" / "climatology.csv");
    EXPECT_EQ(climate.substr(0, climate.find('\n')), "month,p,quantity,n,mean,sd");
    // The leading newline ties the match to the start of a row; without it "1,500,t" would also be
    // found inside a row of month 11.
    EXPECT_NE(climate.find("\n1,500,t,3,-22,2\n"), std::string::npos);
    EXPECT_NE(climate.find("\n2,1000,z,0,,\n"), std::string::npos) << "no flight in February";
    // The tropopause belongs to no standard surface, so its p column stays empty.
    EXPECT_NE(climate.find("\n1,,tropopause.z,2,"), std::string::npos);
    const std::string report = ReadFileBytes(output_.Path() / "made" / "report.csv");
    EXPECT_EQ(report.substr(0, report.find('\n')),
              "year,month,flights,reached100,reached50,reached10,meanTop,maxTop,errors,"
              "tempMismatches");
    EXPECT_NE(report.find("\n2009,1,3,2,2,2,"), std::string::npos);
}

TEST_F(CliClimatology, RefusesAnUnusableCommandLine) {
    // In turn: no output named, an hour past 23, an empty item after a comma, launch hours given
    // to --scan, two modes at once, a folder that does not exist, and a thirteenth month.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--climatology", Folder()},
             {"--climatology", Folder(), "--hours", "24", "--json", "-"},
             {"--climatology", Folder(), "--hours", "11,", "--json", "-"},
             {"--scan", Folder(), "--hours", "11", "--json", "-"},
             {"--scan", Folder(), "--climatology", Folder(), "--json", "-"},
             {"--climatology", Folder() + "/none", "--json", "-"},
             {"--climatology", Folder(), "--to", "2009-13-01", "--json", "-"}}) {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments[2];
        EXPECT_NE(run.err, "");
        // Nothing may reach standard output on a refusal, so a program reading the JSON from a
        // pipe never gets part of a document.
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CliClimatology, AnOutputThatCannotBeWrittenIsNamed) {
    // A plain file stands where the folder for the CSV files would have to be, so no folder can be
    // made at that path.
    WriteFileBytes(output_.Path() / "file", "a file, not a folder");
    const ProgramRun run =
        Run({"--climatology", Folder(), "--csv", (output_.Path() / "file").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("file"), std::string::npos) << run.err;
}

} // namespace
} // namespace vkt
