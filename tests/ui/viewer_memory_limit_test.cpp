// The viewer in an address space of 1.5 GB, rendering the charts of a flight one of
// whose files is 4 GB of zeros or millions of empty lines: it ends normally, in seconds.
#include "temp_folder.h"
#include "tool_run.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vkt {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSpaceIsOurs = false; // the sanitizer reserves terabytes of it
#else
constexpr bool AddressSpaceIsOurs = true;
#endif

TEST(ViewerWithinMemory, ChartsOfAFlightWithAHugeFile) {
    if (!AddressSpaceIsOurs)
        GTEST_SKIP() << "an address-space limit cannot hold under the address sanitizer";
    constexpr std::size_t MemoryLimit = std::size_t{3} << 29; // 1.5 GiB
    for (const char* file : {"20081231-0630.KN04", "20081231-0630.TAE03", "20081231-0630.prof.1"}) {
        for (const bool zeros : {true, false}) {
            TempFolder archive;
            TempFolder out;
            test::CopyFixtures("20081231-0630", archive.Path());
            const fs::path huge = archive.Path() / file;
            if (zeros) {
                fs::resize_file(huge, 0);
                fs::resize_file(huge, std::uintmax_t{4} << 30);
            } else {
                WriteFileBytes(huge, std::string(20 << 20, '\n'));
            }
            const ProgramRun run = RunProgramWithinMemory(
                VKT_BIN_DIR "/vktarchive",
                {"--export-charts", (out.Path() / "charts").string(), "--kind", "2",
                 (archive.Path() / "20081231-0630.TAE03").string()},
                out, MemoryLimit);
            // 1: no chart had data, the flight's levels refused
            EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1)
                << file << (zeros ? " zeros: " : " lines: ") << run.exitCode << " "
                << run.err.substr(0, 300);
        }
    }
}

} // namespace
} // namespace vkt
