#include "store/code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// The allocations of this test program, with a way to make the n-th one from now fail:
// an allocation failure in the middle of a conversion must not leave its iconv handle
// open (the leak checker of the ASan build reports one at exit).
namespace {
thread_local long allocationsUntilFailure = -1;
} // namespace

void* operator new(std::size_t size) {
    if (allocationsUntilFailure >= 0 && allocationsUntilFailure-- == 0)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace vkt {
namespace {

TEST(CodePage, UTF8TextIsCutBeforeACharacterThatWouldNotFitWhole) {
    const struct {
        std::string_view text;
        std::size_t room;
        std::string_view kept;
    } cases[] = {
        {"abc", 5, "abc"}, {"abc", 2, "ab"}, {"жжж", 4, "жж"}, {"жжж", 3, "ж"},
        {"aж", 2, "a"},    {"ж", 0, ""},     {"€x", 2, ""},    {"€x", 3, "€"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutAtCharacter(c.text, c.room), c.kept) << c.text << " " << c.room;
}

TEST(CodePage, ConvertsArchiveTextToUtf8AndBack) {
    EXPECT_EQ(Cp1251ToUtf8("\xD3\xD0\xCE\xC2\xCD\xC5\xCC 12"), "УРОВНЕМ 12");
    EXPECT_EQ(Cp866ToUtf8("\x93\x90\x8E\x82\x8D\x85\x8C"), "УРОВНЕМ");
    EXPECT_EQ(Utf8ToCp1251("УРОВНЕМ МОРЯ"), "\xD3\xD0\xCE\xC2\xCD\xC5\xCC \xCC\xCE\xD0\xDF");
}

TEST(CodePage, UnmappableBytesBecomeQuestionMarks) {
    EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a?z");            // 0x98 has no character in code page 1251
    EXPECT_EQ(Utf8ToCp1251("a\xE2\x82\xACz"), "a\x88z"); // the euro sign exists
    EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xADz"), "a?z");
}

TEST(CodePage, OneConversionServesEveryLineOfAFile) {
    TextConversion decode = TextConversion::Cp1251ToUtf8();
    EXPECT_EQ(decode("\xD3\xD0\xCE\xC2\xCD\xC5\xCC"), "УРОВНЕМ");
    EXPECT_EQ(decode("a\x98z"), "a?z");
    EXPECT_EQ(decode(""), "");
    EXPECT_EQ(decode("\xCC\xCE\xD0\xDF 12"), "МОРЯ 12");
    TextConversion encode = TextConversion::Utf8ToCp1251();
    EXPECT_EQ(encode("a\xE4\xB8"), "a?");  // a sequence cut at the end of one text ...
    EXPECT_EQ(encode("\xD0\x9C"), "\xCC"); // ... leaves nothing behind for the next
}

TEST(CodePage, AnAllocationFailureInAConversionClosesItsHandle) {
    const std::string text(200000, '\xC0'); // "А" two bytes long in UTF-8
    int failures = 0;
    for (long failAt = 0;; ++failAt) {
        allocationsUntilFailure = failAt;
        std::string converted;
        try {
            converted = Cp1251ToUtf8(text);
        } catch (const std::bad_alloc&) {
            ++failures;
            continue;
        }
        allocationsUntilFailure = -1;
        EXPECT_EQ(converted.size(), 2 * text.size());
        break;
    }
    allocationsUntilFailure = -1;
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace vkt
