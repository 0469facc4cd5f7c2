#include "store/code_page.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

TEST(CodePage, ConvertsArchiveTextToUtf8AndBack) {
    EXPECT_EQ(Cp1251ToUtf8("\xD3\xD0\xCE\xC2\xCD\xC5\xCC 12"), "УРОВНЕМ 12");
    EXPECT_EQ(Cp866ToUtf8("\x93\x90\x8E\x82\x8D\x85\x8C"), "УРОВНЕМ");
    EXPECT_EQ(Utf8ToCp1251("УРОВНЕМ МОРЯ"), "\xD3\xD0\xCE\xC2\xCD\xC5\xCC \xCC\xCE\xD0\xDF");
}

TEST(CodePage, UnmappableBytesBecomeQuestionMarks) {
    EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a?z"); // 0x98 has no character in code page 1251
    EXPECT_EQ(Utf8ToCp1251("a\xE2\x82\xACz"), "a\x88z"); // the euro sign exists
    EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xADz"), "a?z");
}

} // namespace
} // namespace vkt
