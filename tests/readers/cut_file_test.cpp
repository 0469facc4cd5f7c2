/*
 * Checks how a text file that stops in the middle of a line is recognised, and the warning made
 * from that, which is empty for a whole file.
 */
#include "readers/cut_file.h"

#include "reader_test_support.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

TEST(CutFile, IsALastLineWithTextButNoLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        bool cut;
    };
    const std::string level = "     1  0.152 1000.0   15.3  85 180  12";
    // Blanks and the DOS mark after the last line end are not text, so they make no cut. The
    // 10000-character case demands that the cut is noticed however far back the last line end
    // lies.
    const Case cases[] = {
        {"CR LF at the end", level + "\r\n", false},
        {"LF at the end", level + "\n", false},
        {"CR at the end", level + "\r", false},
        {"blanks after the last line end", level + "\r\n   \t", false},
        {"the DOS end-of-file mark", level + "\r\n\x1a", false},
        {"empty", "", false},
        {"the last level without its line end", level + "\r\n" + level, true},
        {"stops inside a level", level + "\r\n     1  0.3", true},
        {"one line, no line end", "H P T", true},
        {"a long last line", level + "\r\n" + std::string(10000, '7'), true},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto file = folder.Write("f.TAE03", c.bytes);
        EXPECT_EQ(EndsInsideALine(file), c.cut) << c.name;
    }
    // An absent file answers false and raises nothing.
    EXPECT_FALSE(EndsInsideALine(folder.Path() / "absent.TAE03"));
}

TEST(CutFile, WarningNamesTheFile) {
    TempFolder folder;
    const auto cut = folder.Write("20081231-0630.TAE03", "H P T\r\n  1 0.1");
    const auto warning = CutFileWarning(cut);
    ASSERT_TRUE(warning);
    // Position 0 means the warning begins with this text; more may follow it.
    EXPECT_EQ(warning->find("Файл 20081231-0630.TAE03 обрывается посреди строки"), 0u);
    EXPECT_FALSE(CutFileWarning(folder.Write("whole.TAE03", "H P T\r\n")));
}

} // namespace
} // namespace vkt
