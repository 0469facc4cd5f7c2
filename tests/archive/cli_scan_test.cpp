// End-to-end runs of vktarchive-cli --scan over a generated archive.
#include "generated_archive.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace vkt {
namespace {

using namespace archive_test;
using Json = nlohmann::json;
namespace fs = std::filesystem;

class CliScan : public ::testing::Test {
protected:
    ProgramRun Run(const std::vector<std::string>& arguments) const {
        return RunProgram(VKT_BIN_DIR "/vktarchive-cli", arguments, output_,
                          "XDG_CACHE_HOME='" + cache_.Path().string() + "'");
    }

    std::string Folder() const { return archive_.folder.Path().string(); }

    GeneratedArchive archive_;
    TempFolder cache_;
    TempFolder output_;
};

TEST_F(CliScan, WritesEveryFlightAsAJsonArray) {
    const ProgramRun run = Run({"--scan", Folder(), "--recursive", "--jobs", "3", "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "") << "no progress line when standard error is not a terminal";
    const Json json = Json::parse(run.out);
    ASSERT_EQ(json.size(), 12u);
    EXPECT_EQ(json[0]["kind"], "avk-lot-edt");
    EXPECT_EQ(json[0]["date"], "2000-11-23") << "dated by its name, first of all";
    EXPECT_EQ(json[0]["time"], nullptr);
    const Json& first = json[1];
    EXPECT_EQ(first["name"], "20081230-0630.RAW");
    EXPECT_EQ(first["date"], "2008-12-30");
    EXPECT_EQ(first["time"], "06:30");
    EXPECT_EQ(first["kind"], "raw");
    EXPECT_EQ(first["station"], nullptr);
    EXPECT_EQ(first["error"], nullptr);
    EXPECT_EQ(first["file"], archive_.Path(RawOnly).string());
    const Json& marl = json[2];
    EXPECT_EQ(marl["levels"], 16);
    EXPECT_EQ(marl["station"], 27612);
    EXPECT_EQ(marl["groundSystem"], "МАРЛ/Вектор");
    EXPECT_EQ(json[6]["error"], "Заголовок ТАЭ?!");
    EXPECT_EQ(json[11]["kind"], "avk-m-kn");
    EXPECT_EQ(json[11]["date"], nullptr) << "KN123456 names no date";
    EXPECT_TRUE(std::filesystem::exists(cache_.Path() / "vktarchive" / "archive.sqlite3"));
    EXPECT_EQ(Run({"--scan", Folder(), "--recursive", "--json", "-"}).out, run.out)
        << "the second scan, from the cache, gives the same";
}

TEST_F(CliScan, WritesTheFlightsOfADateRangeAsCsv) {
    const std::string csv = (output_.Path() / "year.csv").string();
    const ProgramRun run =
        Run({"--scan", Folder(), "--from", "2009-01-01", "--to", "2009-01-31", "--csv", csv});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(output_.Read("year.csv"));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.substr(0, 45), "name,date,time,groundSystem,kind,levels,rawSa");
    std::vector<std::string> names;
    while (std::getline(lines, line))
        names.push_back(line.substr(0, line.find(',')));
    EXPECT_EQ(names, (std::vector<std::string>{"20090101-0630.TAE03", "20090101-1200.TAE3",
                                               "20090102-0000.TU", "20090103-0000.TAE03",
                                               "20090106-0000.TAE03", "31.1.2009-1200.TAE3",
                                               "20090131-1800.TAE03"}));
}

TEST_F(CliScan, RefusesAnUnusableCommandLine) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--scan", Folder(), "--from", "2009-02-30", "--json", "-"},
             {"--scan", Folder(), "--from", "2009-02-01", "--to", "2009-01-01"},
             {"--recursive", "--json", "-"},
             {"--scan", Folder(), "--jobs", "0"},
             {"--scan", Folder() + "/none", "--json", "-"},
             {"--scan", Folder(), "--primary", archive_.Path(MarlYearEnd).string()}}) {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments[1];
        EXPECT_NE(run.err, "");
    }
}

// Numbers in their shortest form at the precision the table promises: no "56.0" for a
// count, no single-precision noise ("6.800000190734863") for a pressure.
TEST_F(CliScan, NumbersAreWrittenInTheirShortestForm) {
    const ProgramRun run = Run({"--scan", Folder(), "--recursive", "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::regex wholeWithFraction(R"re("(levels|rawSamples|station|cape)": -?[0-9]+\.)re");
    const std::regex noisyTenth(R"re("(lowestPressure|tropopausePressure|maxWindSpeed)": )re"
                                R"re(-?[0-9]+\.[0-9][0-9])re");
    EXPECT_FALSE(std::regex_search(run.out, wholeWithFraction)) << run.out.substr(0, 800);
    EXPECT_FALSE(std::regex_search(run.out, noisyTenth)) << run.out.substr(0, 800);
    const Json json = Json::parse(run.out);
    EXPECT_TRUE(std::any_of(json.begin(), json.end(),
                            [](const Json& entry) { return entry["lowestPressure"].is_number(); }));
}

// A name that is not UTF-8 comes out so that its bytes can be had back: each stray byte
// and each "%" as %XX; the CSV is valid UTF-8 throughout.
TEST_F(CliScan, ANameThatIsNotUtf8GivesBackItsBytes) {
    fs::copy_file(archive_.Path(MarlYearEnd), archive_.Path("20081231-0631\xE9%.TAE03"));
    const ProgramRun run = Run({"--scan", Folder(), "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    bool found = false;
    for (const Json& entry : Json::parse(run.out))
        found = found || entry["name"] == "20081231-0631%E9%25.TAE03";
    EXPECT_TRUE(found) << run.out.substr(0, 400);
    const std::string csv = (output_.Path() / "all.csv").string();
    ASSERT_EQ(Run({"--scan", Folder(), "--csv", csv}).exitCode, 0);
    EXPECT_NE(output_.Read("all.csv").find("20081231-0631%E9%25.TAE03"), std::string::npos);
}

// What the scan leaves out is named once on standard error; the entries are written.
TEST_F(CliScan, AnUnusableCacheIsNamedOnceOnStandardError) {
    fs::create_directories(cache_.Path() / "vktarchive" / "archive.sqlite3");
    const ProgramRun run = Run({"--scan", Folder(), "--json", "-"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Json::parse(run.out).size(), 11u) << "every flight of the folder, read";
    const std::string named = "vktarchive-cli: --scan: Кэш архива " +
                              (cache_.Path() / "vktarchive" / "archive.sqlite3").string() +
                              " не открыт";
    EXPECT_TRUE(run.err.starts_with(named)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(CliScan, WritesTheFlightsAsOneIgra2FileAndNamesEachFlightLeftOut) {
    const std::string file = (output_.Path() / "station.txt").string();
    const ProgramRun run = Run({"--scan", Folder(), "--recursive", "--export-igra2", file});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The flight with a damaged header is named with the scan's reason, the АВК-ЛОТ
    // flight (no launch date in its name) with its own.
    EXPECT_NE(run.err.find("left out " + std::string(NoHeader) + ": Заголовок ТАЭ?!"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("left out A0011231.EDT: "), std::string::npos) << run.err;
    std::ifstream in(file);
    std::vector<std::string> launches; // YYYY MM DD HH and the release time
    for (std::string line; std::getline(in, line);)
        if (line.starts_with('#'))
            launches.push_back(line.substr(13, 18));
    ASSERT_GE(launches.size(), 2u);
    EXPECT_EQ(launches.front(), "2008 12 31 06 0630");
    EXPECT_TRUE(std::is_sorted(launches.begin(), launches.end()))
        << testing::PrintToString(launches);
    EXPECT_NE(run.err.find(std::to_string(launches.size()) + " soundings written"),
              std::string::npos)
        << run.err;
}

} // namespace
} // namespace vkt
