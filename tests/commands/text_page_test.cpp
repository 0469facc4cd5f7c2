/*
 * Checks that ReadTextPage splits a file into lines, bounds what it keeps and counts what it
 * drops. Each case writes real bytes to a temporary folder, so line ends and file size reach the
 * reader unchanged.
 */
#include "commands/text_page.h"
#include "store/errors.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vkt {
namespace {

TEST(TextPage, LinesOfAnyLineEnd) {
    TempFolder folder;
    folder.Write("crlf.TAE3", "one\r\ntwo\r\n");
    folder.Write("lf.TAE3", "one\ntwo");
    folder.Write("empty.TAE3", "");
    folder.Write("blank.TAE3", "\r\n");
    // A line end closes a line and opens no new one: the file with a final CRLF and the file
    // without a final line end both give two lines.
    const std::vector<std::string> two{"one", "two"};
    EXPECT_EQ(ReadTextPage(folder.Path() / "crlf.TAE3").lines, two);
    EXPECT_EQ(ReadTextPage(folder.Path() / "lf.TAE3").lines, two);
    EXPECT_TRUE(ReadTextPage(folder.Path() / "empty.TAE3").lines.empty());
    // A lone CRLF is one empty line, unlike the empty file, which has none.
    EXPECT_EQ(ReadTextPage(folder.Path() / "blank.TAE3").lines, std::vector<std::string>{""});
    EXPECT_THROW(ReadTextPage(folder.Path() / "missing.TAE3"), InOutError);
}

// A page keeps the file's head and says how many lines it left out; an endless line is
// cut to what a list box can show.
TEST(TextPage, KeepsABoundedHeadAndCountsTheRest) {
    TempFolder folder;
    const std::string longLine(3 * MaxTextPageLineBytes, 'x');
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
        std::uint64_t leftOut;
    } cases[] = {
        {"a\r\nb\r\nc\r\n", {"a", "b", "c"}, 0},
        {"a\nb\nc\nd\ne", {"a", "b", "c"}, 2},
        {std::string(1000, '\n'), {"", "", ""}, 997},
        {longLine + "\n" + longLine,
         {std::string(MaxTextPageLineBytes, 'x'), longLine.substr(0, MaxTextPageLineBytes)},
         0},
    };
    for (const auto& c : cases) {
        // With a limit of 3, five lines keep three and leave out 2, and 1000 bare line ends leave
        // out 997. Text cut from a long line is not counted as a line left out.
        const TextPage page = ReadTextPage(folder.Write("A.TAE3", c.bytes), 3);
        EXPECT_EQ(page.lines, c.lines) << c.bytes.substr(0, 12);
        EXPECT_EQ(page.linesLeftOut, c.leftOut) << c.bytes.substr(0, 12);
    }
    EXPECT_EQ(MoreLinesLine(997), "… и ещё строк: 997");
}

} // namespace
} // namespace vkt
