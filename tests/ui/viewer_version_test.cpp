// The viewer answers --version and --help without a display, so that its manual page
// can be made on a build machine.
#include "tool_run.h"
#include "version/vkt_version.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

const std::string Viewer =
    "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" VKT_BIN_DIR "/vktarchive'";

TEST(ViewerInformation, VersionIsTheProjectVersion) {
    const ToolRun run = RunTool(Viewer + " --version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "vktarchive " + std::string(ProgramVersion) + "\n");
}

TEST(ViewerInformation, HelpNamesEveryOption) {
    const ToolRun run = RunTool(Viewer + " --help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--kind <N>", "--export-charts <DIR>", "--report <FILE>",
                               "--projection <NAME>", "--version", "FLIGHT"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_NE(run.out.find("[options] [FLIGHT]"), std::string::npos)
        << "the window starts without a flight too";
}

} // namespace
} // namespace vkt
