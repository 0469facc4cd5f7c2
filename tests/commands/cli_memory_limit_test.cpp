// The command line in an address space of 1.5 GB, over a flight one of whose files is
// 4 GB of zeros (a damaged copy, a disk image under a flight's name) or millions of
// empty lines: the run ends normally, names what it refused and keeps the rest.
#include "temp_folder.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace vkt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::size_t MemoryLimit = std::size_t{3} << 29; // 1.5 GiB
constexpr std::uintmax_t Huge = std::uintmax_t{4} << 30;  // 4 GiB

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSpaceIsOurs = false; // the sanitizer reserves terabytes of it
#else
constexpr bool AddressSpaceIsOurs = true;
#endif

// A file of zeros that takes no disk: the reads still see every byte.
void MakeZeros(const fs::path& file) {
    fs::remove(file);
    WriteFileBytes(file, "");
    fs::resize_file(file, Huge);
}

void MakeEmptyLines(const fs::path& file) {
    WriteFileBytes(file, std::string(20 << 20, '\n'));
}

class CliWithinMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AddressSpaceIsOurs)
            GTEST_SKIP() << "an address-space limit cannot hold under the address sanitizer";
        fs::copy(VKT_FIXTURES "/marl", archive_.Path(), fs::copy_options::recursive);
    }

    ProgramRun Run(const std::vector<std::string>& arguments) const {
        return RunProgramWithinMemory(VKT_BIN_DIR "/vktarchive-cli", arguments, output_,
                                      MemoryLimit);
    }

    fs::path File(const std::string& name) const { return archive_.Path() / name; }

    TempFolder archive_;
    TempFolder output_;
};

TEST_F(CliWithinMemory, EveryFileOfAFlightMayBeHugeOrEndlessLines) {
    const struct {
        const char* file;
        const char* refusedAs; // the error that names the refused file, or none
    } cases[] = {
        {"20081231-0630.TAE03", " слишком велик: 4294967296 байт"},
        {"20081231-0630.info", " слишком велик: 4294967296 байт"},
        {"20081231-0630.KN04", " слишком велик: 4294967296 байт"},
        {"20081231-0630.prof.1", nullptr},
        {"20081231-0630.TU", nullptr},
        {"20081231-0630.crd", nullptr},
    };
    const std::string flight = File("20081231-0630.TAE03").string();
    const std::vector<std::string> script = {"--kind",       "2",      "--primary", flight,
                                             "--export-kml", "--json", "-"};
    for (const auto& c : cases) {
        const std::string original = ReadFileBytes(File(c.file));
        for (const auto make : {MakeZeros, MakeEmptyLines}) {
            make(File(c.file));
            const ProgramRun run = Run(script);
            // 1: the export was skipped, the flight's levels refused
            ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1)
                << c.file << ": " << run.exitCode << " " << run.err.substr(0, 300);
            const Json json = Json::parse(run.out);
            const std::string errors = json["errors"].dump();
            if (c.refusedAs && make == MakeZeros) {
                EXPECT_NE(errors.find(File(c.file).string() + c.refusedAs), std::string::npos)
                    << c.file << ": " << errors;
            }
            EXPECT_LE(json["lbPrim"].size(), 2u * 20001u) << c.file;
        }
        WriteFileBytes(File(c.file), original);
    }
}

TEST_F(CliWithinMemory, AHugeEdtFileIsRefusedBySize) {
    fs::copy(VKT_FIXTURES "/lot", archive_.Path() / "lot", fs::copy_options::recursive);
    const fs::path edt = File("lot/RESULT/A0011231.EDT");
    MakeZeros(edt);
    const ProgramRun run = Run({"--kind", "2", "--primary", File("20081231-0630.TAE03").string(),
                                "--secondary-lot", edt.string(), "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 300);
    EXPECT_EQ(Json::parse(run.out)["errors"],
              Json::array({edt.string() + " слишком велик: 4294967296 байт"}));
}

TEST_F(CliWithinMemory, TheScanOfHugeFilesWithManyThreads) {
    for (const char* name : {"20081231-0630.TAE03", "20081231-0630.prof.1", "20081231-0630.TU",
                             "20081231-0630.KN04", "20090101-0630.TAE03"})
        MakeZeros(File(name));
    MakeEmptyLines(File("20081231-0630.crd"));
    const ProgramRun run = Run({"--scan", archive_.Path().string(), "--jobs", "6", "--json", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 300);
    const Json entries = Json::parse(run.out);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0]["error"].get<std::string>().starts_with(
        File("20081231-0630.TAE03").string() + " слишком велик: 4294967296 байт"))
        << entries[0]["error"];
}

} // namespace
} // namespace vkt
