// End-to-end runs of the built vktarchive-cli on copies of the fixture flights.
#include "full_disk.h"
#include "temp_folder.h"
#include "tool_run.h"
#include "version/vkt_version.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace vkt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using ::testing::ElementsAre;

struct CliRun : ProgramRun {
    Json json() const { return Json::parse(out); }
};

class Cli : public ::testing::Test {
protected:
    Cli() { fs::copy(VKT_FIXTURES, archive_.Path(), fs::copy_options::recursive); }

    std::string Flight(const std::string& relative) const {
        return (archive_.Path() / relative).string();
    }

    CliRun Run(const std::vector<std::string>& arguments) const {
        return {RunProgram(VKT_BIN_DIR "/vktarchive-cli", arguments, output_)};
    }

    TempFolder archive_;
    TempFolder output_;
};

TEST_F(Cli, PrimaryFlightAsJson) {
    const CliRun run =
        Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"), "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = run.json();
    EXPECT_EQ(json["caption"], "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
    EXPECT_EQ(json["kind"], 2);
    EXPECT_EQ(json["smoothVAscDelay"], 180);
    EXPECT_EQ(json["messages"], Json::array());
    EXPECT_EQ(json["errors"], Json::array());
    ASSERT_EQ(json["dialogs"].size(), 1u);
    EXPECT_EQ(json["dialogs"][0]["title"], "Выбор выпуска");
    EXPECT_EQ(json["dialogs"][0]["pattern"], "");
    EXPECT_EQ(json["menu"]["idExportTraj"], true);
    EXPECT_EQ(json["menu"]["idClearSecondary"], false);
    EXPECT_EQ(json["menu"]["mniTDRequest"], false);
    EXPECT_EQ(json["menu"].size(), 10u);
    EXPECT_EQ(json["tabs"][0], "tsPrimary");
    EXPECT_EQ(json["activeTab"], "tsPrimary");
    EXPECT_EQ(json["lbPrim"][0], "ЗОНДИРОВАНИЕ АТМОСФЕРЫ 31.12.2008 06:30");
    EXPECT_EQ(json["lbSec"], Json::array());
    // every series, empty or not; a whole number is written without a fraction
    for (const char* name : {"rawTH", "rawTHsig1", "SRSeries", "VAscSeries", "p3D", "XYSeries2",
                             "T1", "tlmT1", "tlmU2", "Tr", "E2"})
        EXPECT_TRUE(json["series"].contains(name)) << name;
    // levels are single precision: 15.2 is the double nearest to the float 15.2
    EXPECT_EQ(json["series"].size(), 55u) << "33 run-time and 22 design-time series";
    EXPECT_EQ(json["series"]["T1"][0], Json::array({double(15.2f), 0.15}));
    EXPECT_TRUE(json["series"]["rD1"][0][0].is_number_integer());
    EXPECT_EQ(json["series"]["T2"], Json::array());
    const Json& track = json["series"]["rXY1"];
    ASSERT_FALSE(track.empty());
    EXPECT_TRUE(track.back()[2].is_string()) << track.back();
    EXPECT_EQ(json["series"]["p3D"].back().size(), 3u);
}

TEST_F(Cli, NullPointsAndTimesOfDay) {
    const CliRun run =
        Run({"--kind", "2", "--td-request", "--primary", Flight("marl/20081231-0630.TAE03"), "--td",
             Flight("marl/20081231-0700.TD"), "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json periods = run.json()["series"]["Tt1"];
    ASSERT_EQ(periods.size(), 3u) << periods;
    EXPECT_EQ(periods[0], Json::array({0.5, 960})); // 12:00:00, 1200 counts of 0.8 µs
    EXPECT_EQ(periods[2].size(), 2u);
    EXPECT_TRUE(periods[2][1].is_null()) << "a period of 0 breaks the line";
}

TEST_F(Cli, CommandsRunInOrderWithTheirDialogAnswers) {
    const CliRun run =
        Run({"--kind", "2", "--td-request", "--primary", Flight("marl/20081231-0630.TAE03"), "--td",
             Flight("marl/20081231-0700.CD"), "--primary-next", Flight("marl/20090101-0630.TAE03"),
             "--secondary", Flight("second/20081229-0630.TAE3"), "--entry", "1", "--secondary-lot",
             Flight("lot/RESULT/A0011231.EDT"), "--cr", Flight("lot/DATA/A0011231.CR1"), "--json",
             "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = run.json();
    const Json& dialogs = json["dialogs"];
    ASSERT_EQ(dialogs.size(), 7u) << dialogs;
    EXPECT_EQ(dialogs[1]["title"], "Найдите периоды телеметрии 20081231-0630");
    EXPECT_EQ(dialogs[2]["pattern"], "20090101-????.TAE*");
    EXPECT_EQ(dialogs[2]["folder"], Flight("marl") + "/");
    EXPECT_EQ(dialogs[3]["title"], "Найдите периоды телеметрии 20090101-0630");
    EXPECT_EQ(dialogs[4]["folder"], Flight("marl") + "/");
    EXPECT_EQ(dialogs[5]["pattern"], "*.EDT");
    EXPECT_EQ(dialogs[6]["pattern"], "A001123?.CR?");
    EXPECT_EQ(dialogs[6]["folder"], Flight("lot/DATA") + "/");
    EXPECT_THAT(json["messages"].get<std::vector<std::string>>(),
                ElementsAre("20090101-0630.KN04 отсутствует!", "20090101-0630.tu отсутствует!",
                            "20090101-0630.CRD отсутствует!", "20081229-0630.KN4 отсутствует!",
                            "20081229-0630.tu отсутствует!", "20081229-0630.CRD отсутствует!"));
    EXPECT_EQ(json["caption"], "Архив ЛОТ Vavazida(АП-версия)-20090101-0630/A0011231");
    EXPECT_EQ(json["kind"], 1) << "the entry of the secondary dialog";
    EXPECT_EQ(json["series"]["R2"].size(), 2u);
}

TEST_F(Cli, ExtraTabsNameThePagesOfTheAnalysisAndTabsKeepTheTen) {
    const CliRun primary =
        Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"), "--json", "-"});
    ASSERT_EQ(primary.exitCode, 0) << primary.err;
    EXPECT_EQ(primary.json()["extraTabs"], Json::array({"tsDiagram"}));
    const CliRun both =
        Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"), "--secondary",
             Flight("second/20081230-0630.TAE03"), "--entry", "2", "--json", "-"});
    ASSERT_EQ(both.exitCode, 0) << both.err;
    const Json json = both.json();
    EXPECT_EQ(json["extraTabs"], Json::array({"tsDiagram", "tsCompare"}));
    EXPECT_EQ(json["tabs"].dump().find("tsDiagram"), std::string::npos);
    EXPECT_EQ(json["tabs"].dump().find("tsCompare"), std::string::npos);
    EXPECT_EQ(Run({"--json", "-"}).json()["extraTabs"], Json::array());
}

TEST_F(Cli, ACutLevelFileIsNamedUnderWarnings) {
    const std::string flight = Flight("marl/20081231-0630.TAE03");
    const std::string secondary = Flight("second/20081230-0630.TAE03");
    const std::vector<std::string> arguments{"--kind",      "2",       "--primary", flight,
                                             "--secondary", secondary, "--entry",   "2",
                                             "--json",      "-"};
    const CliRun whole = Run(arguments);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_EQ(whole.json()["warnings"], Json::array());

    std::string bytes = ReadFileBytes(flight);
    bytes.resize(bytes.rfind("\r\n", bytes.size() - 3) + 12); // inside the last level
    WriteFileBytes(flight, bytes);
    WriteFileBytes(secondary, ReadFileBytes(secondary) + "     9 13.000");
    const CliRun cut = Run(arguments);
    ASSERT_EQ(cut.exitCode, 0) << cut.err;
    const Json json = cut.json();
    ASSERT_EQ(json["warnings"].size(), 2u);
    EXPECT_THAT(json["warnings"][0].get<std::string>(),
                ::testing::StartsWith("Файл 20081231-0630.TAE03 обрывается посреди строки"));
    EXPECT_THAT(json["warnings"][1].get<std::string>(),
                ::testing::StartsWith("Файл 20081230-0630.TAE03 обрывается"));
    EXPECT_EQ(json["messages"], whole.json()["messages"]) << "no box more than before";
}

TEST_F(Cli, DisabledItemsAreSkippedAndReported) {
    const CliRun run =
        Run({"--secondary", Flight("second/20081230-0630.TAE03"), "--kind", "3", "--primary",
             Flight("raw/20081231-0630.RAW"), "--export-kml", "--clear-secondary", "--json", "-"});
    EXPECT_EQ(run.exitCode, 1);
    const Json json = run.json();
    EXPECT_THAT(
        json["messages"].get<std::vector<std::string>>(),
        ElementsAre("skipped: idSecondary", "skipped: idExportTraj", "skipped: idClearSecondary"));
    EXPECT_EQ(json["caption"], "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
    EXPECT_FALSE(fs::exists(Flight("raw/20081231-0630.kml")));
}

TEST_F(Cli, DataExportsWriteTheFilesGivenAndReportTheirItems) {
    const fs::path out = output_.Path();
    const CliRun run =
        Run({"--export-gpx", (out / "early.gpx").string(), "--kind", "2", "--primary",
             Flight("marl/20081231-0630.TAE03"), "--export-levels-csv",
             (out / "levels.csv").string(), "--export-gpx", (out / "track.gpx").string(),
             "--export-netcdf", (out / "flight.nc").string(), "--json", "-"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_THAT(
        run.json()["messages"].get<std::vector<std::string>>(),
        ElementsAre("skipped: idExportGpx", "Таблица уровней OK!", "GPX OK!", "netCDF OK!"));
    EXPECT_TRUE(fs::is_regular_file(out / "levels.csv"));
    EXPECT_TRUE(fs::is_regular_file(out / "track.gpx"));
    EXPECT_TRUE(fs::is_regular_file(out / "flight.nc"));
    EXPECT_FALSE(fs::exists(out / "early.gpx"));
}

// An export that cannot be written is a failure of the run: status 3, the file and the
// system's reason on standard error, the earlier file of that name as it was, nothing
// left beside it.
TEST_F(Cli, AnExportThatCannotBeWrittenExitsThreeWithTheSystemsReason) {
    FullDisk full;
    const fs::path out = output_.Path();
    fs::create_directory(out / "folder.csv");
    const struct {
        std::string command;
        fs::path target;
        std::string reason;
    } cases[] = {
        {"--export-levels-csv", out / "folder.csv", "Is a directory"},
        {"--export-gpx", out / "missing" / "track.gpx", "No such file or directory"},
        {"--export-netcdf", full.Path() / "flight.nc", "No space left on device"},
        {"--export-levels-csv", full.Path() / "levels.csv", "No space left on device"},
    };
    for (const auto& c : cases) {
        if (c.reason == "No space left on device" && full.Unavailable())
            continue;
        if (c.target.parent_path() == full.Path())
            full.WriteBeforeFull(c.target.filename(), "earlier");
        const CliRun run = Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"),
                                c.command, c.target.string()});
        EXPECT_EQ(run.exitCode, 3) << c.command << " " << run.err;
        EXPECT_TRUE(run.err.starts_with("vktarchive-cli: Cannot write " + c.target.string()) &&
                    run.err.ends_with(": " + c.reason + "\n"))
            << run.err;
        if (c.target.parent_path() == full.Path()) {
            EXPECT_EQ(ReadFileBytes(c.target), "earlier");
        }
    }
    for (const auto& entry : fs::directory_iterator(full.Unavailable() ? out : full.Path()))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
}

// The window shows the same failure in Russian, and the JSON keeps it among the errors.
TEST_F(Cli, AFailedExportIsAnErrorOfTheSessionInTheOperatorsWords) {
    const fs::path target = output_.Path() / "missing" / "A.csv";
    const CliRun run = Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"),
                            "--export-levels-csv", target.string(), "--json", "-"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.json()["errors"],
              Json::array({"Не удалось сохранить " + target.string() + ": папка не существует"}));
}

// The command line's own outputs on a full disk: status 2, the earlier file kept.
TEST_F(Cli, OutputsOnAFullDiskKeepTheEarlierFile) {
    FullDisk full;
    if (full.Unavailable())
        GTEST_SKIP() << *full.Unavailable();
    const fs::path json = full.WriteBeforeFull("session.json", "{}");
    const CliRun run = Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"),
                            "--json", json.string(), "--csv", (full.Path() / "csv").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "vktarchive-cli: Cannot write " + json.string() + ": No space left on device\n");
    EXPECT_EQ(ReadFileBytes(json), "{}");
    const CliRun csv = Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"), "--csv",
                            (full.Path() / "csv").string()});
    EXPECT_EQ(csv.exitCode, 2);
    EXPECT_NE(csv.err.find("No space left on device"), std::string::npos) << csv.err;
    for (const auto& entry : fs::recursive_directory_iterator(full.Path()))
        if (entry.is_regular_file() && entry.path().filename() != "filler" && entry.path() != json)
            ADD_FAILURE() << "left behind: " << entry.path();
}

// The help, which the manual page is made from, names each option's argument and the
// exit statuses.
TEST_F(Cli, HelpNamesTheArgumentsAndTheExitStatuses) {
    const CliRun run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* text : {"--kind N", "--primary PATH", "--export-gpx FILE", "--json FILE",
                             "--csv DIR", "--scan DIR", "--from YYYY-MM-DD", "--jobs N",
                             "Exit status: 0", "3 when an export of a command"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// A FIFO and a link into /proc among a flight's files: the load and the scan end, and
// each names the file instead of waiting on it for ever.
TEST_F(Cli, SpecialFilesOfAFlightAreNamedNotWaitedOn) {
    const fs::path kn = Flight("marl/20081231-0630.KN04");
    const fs::path info = Flight("marl/20081231-0630.info");
    fs::remove(kn);
    fs::remove(info);
    ASSERT_EQ(::mkfifo(kn.c_str(), 0600), 0);
    // The kernel's log, which never ends; where it is missing, another file of /proc.
    fs::create_symlink(fs::exists("/proc/kmsg") ? "/proc/kmsg" : "/proc/self/status", info);
    const std::string cli = "timeout 60 '" VKT_BIN_DIR "/vktarchive-cli' ";
    const ToolRun load = RunTool(cli + "--kind 2 --primary '" + Flight("marl/20081231-0630.TAE03") +
                                 "' --json - 2>/dev/null");
    ASSERT_NE(load.exitCode, 124) << "the load waited on a special file";
    EXPECT_EQ(Json::parse(load.out)["errors"], Json::array({kn.string() + " не обычный файл"}));
    const ToolRun scan = RunTool("XDG_CACHE_HOME='" + output_.Path().string() + "' " + cli +
                                 "--scan '" + Flight("marl") + "' --json - 2>/dev/null");
    ASSERT_EQ(scan.exitCode, 0) << "the scan waited on a special file";
    bool named = false;
    for (const Json& entry : Json::parse(scan.out))
        named = named || entry["error"] == info.string() + " не обычный файл";
    EXPECT_TRUE(named) << scan.out.substr(0, 600);
}

TEST_F(Cli, ExchangeFormatsAreWrittenAndTheMessageIsReadBackAsTheSecondary) {
    const std::string message = (output_.Path() / "flight.bufr").string();
    const std::string station = (output_.Path() / "station.txt").string();
    const CliRun exported =
        Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"), "--export-igra2",
             station, "--export-bufr", message, "--json", "-"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_THAT(exported.json()["messages"].get<std::vector<std::string>>(),
                ElementsAre("IGRA 2 OK!", "BUFR OK!"));
    EXPECT_TRUE(fs::is_regular_file(station));

    const CliRun run =
        Run({"--secondary-bufr", message, "--kind", "2", "--primary",
             Flight("marl/20081231-0630.TAE03"), "--secondary-bufr", message, "--json", "-"});
    EXPECT_EQ(run.exitCode, 1) << run.err; // the first load had no primary flight yet
    const Json json = run.json();
    EXPECT_THAT(json["messages"].get<std::vector<std::string>>(),
                ElementsAre("skipped: idSecondary"));
    EXPECT_EQ(json["errors"], Json::array());
    EXPECT_EQ(json["caption"], "Архив ЛОТ Vavazida(АП-версия)-20081231-0630/FLIGHT");
    EXPECT_EQ(json["lbSec"].size(), 2u + 3u); // the station line, the column heads, 3 levels
    EXPECT_EQ(json["analysis"]["secondary"]["levels"], 3);
}

TEST_F(Cli, VersionOfTheProgram) {
    const CliRun run = Run({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "vktarchive-cli " + std::string(ProgramVersion) + "\n");
}

TEST_F(Cli, SettingsAreNormalisedLikeTheConfiguration) {
    const CliRun run = Run({"--kind", "9", "--vasc", "600", "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.json()["kind"], 1);
    EXPECT_EQ(run.json()["smoothVAscDelay"], 20);
    EXPECT_EQ(run.json()["activeTab"], nullptr);
}

TEST_F(Cli, ConfigurationIsReadAndWrittenBackOnlyWhenAsked) {
    const fs::path config = archive_.Write("vkt.CNFG", "[TYPE]\r\nDEF=4\r\n[OPTIONS]\r\n"
                                                       "SmoothVAscDelay=1180\r\nTDRequest=1\r\n");
    CliRun run = Run({"--config", config.string(), "--no-td-request", "--json", "-"});
    EXPECT_EQ(run.json()["kind"], 4);
    EXPECT_EQ(run.json()["smoothVAscDelay"], 580);
    EXPECT_EQ(run.json()["menu"]["mniTDRequest"], false);
    EXPECT_NE(archive_.Read("vkt.CNFG").find("TDRequest=1"), std::string::npos);

    run = Run({"--config", config.string(), "--no-td-request", "--save-config", "--primary",
               Flight("raw/20081231-0630.TU")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string saved = archive_.Read("vkt.CNFG");
    EXPECT_NE(saved.find("TDRequest=0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("SmoothVAscDelay=1180"), std::string::npos) << saved;
}

TEST_F(Cli, EveryNonEmptySeriesAsCsv) {
    const fs::path csv = output_.Path() / "series";
    const CliRun run = Run(
        {"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"), "--csv", csv.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(output_.Read("series/T1.csv"),
                ::testing::StartsWith("x,y\n15.199999809265137,0.15\n8,1\n"));
    EXPECT_THAT(output_.Read("series/p3D.csv"), ::testing::StartsWith("x,y,z\n"));
    EXPECT_THAT(output_.Read("series/rXY1.csv"), ::testing::StartsWith("x,y,label\n"));
    EXPECT_FALSE(fs::exists(csv / "T2.csv"));
}

TEST_F(Cli, AnalysisFollowsTheSeriesWithoutNaN) {
    const fs::path csv = output_.Path() / "series";
    const CliRun run =
        Run({"--kind", "2", "--primary", Flight("marl/20081231-0630.TAE03"), "--secondary-m",
             Flight("avkm/KN123456.789"), "--json", "-", "--csv", csv.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t analysis = run.out.rfind(",\"analysis\":{\"primary\":{\"method\":");
    ASSERT_NE(analysis, std::string::npos);
    EXPECT_GT(analysis, run.out.find("\"series\":{"));
    EXPECT_NE(run.out.find(",\"secondary\":{\"method\":", analysis), std::string::npos);
    EXPECT_NE(run.out.find(",\"comparison\":{\"heightLayers\":[{", analysis), std::string::npos);
    for (const char* word : {"nan", "NaN", "inf"})
        EXPECT_EQ(run.out.find(word, analysis), std::string::npos) << word;
    const std::string table = output_.Read("series/analysis.csv");
    EXPECT_THAT(table, ::testing::StartsWith("flight,quantity,value,unit\nprimary,levels,3,\n"));
    EXPECT_THAT(table, ::testing::HasSubstr("\nsecondary,parcels.surfaceBased.lcl.p,"));
    EXPECT_THAT(table, ::testing::HasSubstr("\ncomparison,heightLayers.0-1 km.dT.mean,"));
}

TEST_F(Cli, AnalysisOfAFlightWithoutLevelsIsNull) {
    const CliRun run =
        Run({"--kind", "3", "--primary", Flight("raw/20081231-0630.RAW"), "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out,
                ::testing::EndsWith(
                    ",\"analysis\":{\"primary\":null,\"secondary\":null,\"comparison\":null}}\n"));
}

struct UnusableCase {
    std::vector<std::string> arguments;
};

class CliUnusable : public Cli, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(CliUnusable, ExitTwoWithOneLineReason) {
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(argument.starts_with("@") ? Flight(argument.substr(1)) : argument);
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliUnusable,
    ::testing::Values(UnusableCase{{"--kind", "two"}}, UnusableCase{{"--vasc", "99999999999"}},
                      UnusableCase{{"--primary", "@marl/none.TAE03"}},
                      UnusableCase{{"--primary", "@marl"}},
                      UnusableCase{{"--td", "@marl/20081231-0700.TD"}},
                      UnusableCase{{"--secondary", "@second/20081229-0630.TAE3", "--entry", "4"}},
                      UnusableCase{{"--primary", "@raw/20081231-0630.TU", "--entry", "1"}},
                      UnusableCase{{"--cr", "@lot/DATA/A0011231.CR1"}},
                      UnusableCase{{"--save-config"}}, UnusableCase{{"--frobnicate"}},
                      UnusableCase{{"--primary"}}));

TEST_F(Cli, TempMessagesOfBothFlights) {
    const CliRun run =
        Run({"--kind", "2", "--primary", Flight("temp/20081231-0630.TAE03"), "--secondary",
             Flight("temp/20081230-0630.TAE03"), "--entry", "2", "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = run.json();
    const Json& temp = json["temp"];
    ASSERT_TRUE(temp.is_object());
    for (const char* key : {"parts", "standard", "significant", "wind", "tropopauses", "maxWinds",
                            "problems", "mismatches"})
        EXPECT_TRUE(temp[key].is_array()) << key;
    EXPECT_EQ(temp["parts"][0]["identifier"], "TTAA");
    EXPECT_EQ(temp["parts"][0]["day"], 31);
    EXPECT_EQ(temp["standard"][5], Json({{"p", 500.0},
                                         {"z", 5470.0},
                                         {"t", -23.9},
                                         {"dd", 10.0},
                                         {"dir", 250.0},
                                         {"speed", 22.0}}));
    EXPECT_EQ(temp["mismatches"], Json::array());
    const Json& secondary = json["tempSecondary"]["mismatches"];
    ASSERT_EQ(secondary.size(), 1u);
    EXPECT_EQ(secondary[0], Json({{"part", "A"},
                                  {"position", 17},
                                  {"p", 700.0},
                                  {"quantity", "t"},
                                  {"coded", 8.2},
                                  {"flight", -8.1},
                                  {"difference", 16.3}}));

    const Json withoutMessage =
        Run({"--kind", "2", "--primary", Flight("marl/20090101-0630.TAE03"), "--json", "-"}).json();
    EXPECT_TRUE(withoutMessage["temp"].is_null());
    EXPECT_TRUE(withoutMessage["tempSecondary"].is_null());
}

} // namespace
} // namespace vkt
