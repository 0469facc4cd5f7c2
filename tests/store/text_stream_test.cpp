#include "store/errors.h"
#include "store/text_stream.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <locale>

namespace vkt {
namespace {

TEST(ReadTextLine, AcceptsCrLfAndLfLineEnds) {
    auto s = TextStream::FromBytes("ab\r\ncd\nef");
    EXPECT_EQ(s.ReadTextLine(), "ab");
    EXPECT_EQ(s.ReadTextLine(), "cd");
    EXPECT_EQ(s.ReadTextLine(), "ef");
    EXPECT_TRUE(s.AtEnd());
    EXPECT_EQ(s.ReadTextLine(), "");
}

TEST(ReadNumber, ConvertsTokensAndLeavesTheTerminator) {
    auto s = TextStream::FromBytes("  -1.5E1\r\n  7\t+2 .5\r\n\r\n  ");
    EXPECT_DOUBLE_EQ(s.ReadNumber(), -15);
    EXPECT_EQ(s.ReadChar(), '\r');
    EXPECT_DOUBLE_EQ(s.ReadNumber(), 7);
    EXPECT_DOUBLE_EQ(s.ReadNumber(), 2);
    EXPECT_DOUBLE_EQ(s.ReadNumber(), 0.5);
    EXPECT_DOUBLE_EQ(s.ReadNumber(), 0); // only blanks and line ends left
    EXPECT_TRUE(s.AtEnd());
}

TEST(ReadNumber, RaisesTheInputErrorForANonNumberToken) {
    const std::string bad[] = {"12a", "END", "1,5", "nan", "-", std::string(100000, '7')};
    for (const std::string& token : bad) {
        auto s = TextStream::FromBytes(token);
        EXPECT_THROW(s.ReadNumber(), InOutError) << token.substr(0, 10);
    }
    try {
        auto s = TextStream::FromBytes(" 12a ");
        s.ReadNumber();
    } catch (const InOutError& e) {
        EXPECT_NE(std::string(e.what()).find("'12a'"), std::string::npos) << e.what();
    }
}

TEST(ReadNumber, IgnoresACommaDecimalLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma));
    auto s = TextStream::FromBytes("3.25");
    EXPECT_DOUBLE_EQ(s.ReadNumber(), 3.25);
    std::locale::global(saved);
}

TEST(LinePrimitives, StopAtLineEnds) {
    auto s = TextStream::FromBytes("abcdef\r\n  \r\nxy");
    EXPECT_EQ(s.ReadChars(4), "abcd");
    EXPECT_EQ(s.ReadChars(4), "ef");
    EXPECT_EQ(s.ReadChars(4), "");
    s.SkipLine();
    EXPECT_TRUE(s.AtLineEndIgnoringBlanks());
    EXPECT_EQ(s.ReadRestOfLine(), "");
    s.SkipLine();
    EXPECT_FALSE(s.AtEndIgnoringBlanks());
    EXPECT_EQ(s.ReadRestOfLine(), "xy");
    EXPECT_TRUE(s.AtLineEndIgnoringBlanks());
    EXPECT_TRUE(s.AtEnd());
    EXPECT_EQ(s.ReadChar(), 26);
}

// A file several buffers long, with numbers and lines across every buffer edge.
TEST(TextStream, ReadsAcrossBufferBoundariesOfAFile) {
    const TempFolder folder;
    const auto path = folder.Path() / "numbers.txt";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 60000; ++i)
            out << i << ".5 " << -i << "\r\n";
    }
    TextStream s(path);
    int i = 0;
    bool ok = true;
    while (!s.AtEndIgnoringBlanks()) {
        ok = ok && s.ReadNumber() == i + 0.5 && s.ReadNumber() == -i;
        s.SkipLine();
        ++i;
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(i, 60000);
    TextStream lines(path);
    EXPECT_EQ(lines.ReadTextLine(), "0.5 0");
    int count = 1;
    std::string last;
    while (!lines.AtEnd()) {
        last = lines.ReadTextLine();
        ++count;
    }
    EXPECT_EQ(count, 60000);
    EXPECT_EQ(last, "59999.5 -59999");
}

// A line without end (zeros, a binary file under a text name) is kept up to the longest
// line, the rest passed over, and the next line is read as it is.
TEST(TextStream, AnEndlessLineIsCutAndTheNextLineKept) {
    const TempFolder folder;
    const std::string endless(3 * TextStream::MaxLineLength + 17, '\0');
    const auto path = folder.Write("zeros.TAE03", endless + "\r\nnext\r\n" + endless);
    TextStream lines(path);
    EXPECT_EQ(lines.ReadTextLine(), std::string(TextStream::MaxLineLength, '\0'));
    EXPECT_EQ(lines.ReadTextLine(), "next");
    EXPECT_EQ(lines.ReadTextLine().size(), TextStream::MaxLineLength);
    EXPECT_TRUE(lines.AtEnd());
    TextStream rest(path);
    std::string line;
    rest.ReadRestOfLine(line);
    EXPECT_EQ(line.size(), TextStream::MaxLineLength);
    rest.SkipLine();
    EXPECT_EQ(rest.ReadRestOfLine(), "next");
}

TEST(TextStream, CountsTheLinesItPassesOver) {
    const struct {
        std::string bytes;
        std::uint64_t lines;
    } cases[] = {
        {"", 0},       {"a", 1},      {"a\n", 1},
        {"\n\n\n", 3}, {"a\r\nb", 2}, {std::string(TextStream::BufferSize - 1, 'x') + "\n\ny", 3},
    };
    for (const auto& c : cases) {
        auto s = TextStream::FromBytes(c.bytes);
        EXPECT_EQ(s.SkipCountingLines(), c.lines) << c.bytes.substr(0, 8);
        EXPECT_TRUE(s.AtEnd());
    }
    const TempFolder folder;
    auto s = TextStream(
        folder.Write("empty-lines.txt", std::string(3 * TextStream::BufferSize, '\n') + "z"));
    s.SkipLine();
    EXPECT_EQ(s.SkipCountingLines(), 3 * TextStream::BufferSize);
}

TEST(TextStream, MissingFileRaisesTheInputError) {
    EXPECT_THROW(TextStream("/nonexistent/dir/file.TU"), InOutError);
}

} // namespace
} // namespace vkt
