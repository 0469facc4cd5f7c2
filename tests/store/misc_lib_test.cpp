#include "store/errors.h"
#include "store/misc_lib.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale>

namespace vkt {
namespace {

TEST(FileNameNoExt, DropsFolderAndLastExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\DATA\\A1234.TAE3", "A1234"}, {"A1234.prof.1", "A1234.prof"},
        {"C:\\X\\NOEXT", "NOEXT"},         {".hidden", ""},
        {"/data/arch/20081231-0630.TAE03", "20081231-0630"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FileNameNoExt(in), out) << in;
}

TEST(LastPos, FindsLastOccurrenceCountingFromOne) {
    EXPECT_EQ(LastPos(".", "abc"), 4);
    EXPECT_EQ(LastPos(".", "a.b.c"), 4);
    EXPECT_EQ(LastPos("aa", "aaa"), 2);
    EXPECT_EQ(LastCharPos(':', "a:b:c"), 4);
    EXPECT_EQ(LastCharPos(':', "abc"), 0);
    EXPECT_EQ(LastCharPos(':', ""), 0);
}

TEST(FloatToStrTrim, RoundsAlignsAndTrims) {
    EXPECT_EQ(FloatToStrTrim(4, 0, 12.6L), "13");
    EXPECT_EQ(FloatToStrTrim(4, 0, 12345.0L), "12345");
    EXPECT_EQ(FloatToStrTrim(8, 3, -0.5L), "-0.500");
}

TEST(FloatToStrTrim, RoundsTheExactValueHalfToEven) {
    EXPECT_EQ(FloatToStrTrim(4, 0, 12.5L), "12");
    EXPECT_EQ(FloatToStrTrim(4, 0, 13.5L), "14");
    EXPECT_EQ(FloatToStrTrim(4, 0, -0.4L), "-0");
    EXPECT_EQ(FloatToStrTrim(4, 1, static_cast<long double>(0.15f)), "0.2"); // 0.1500000059...
    // Values that a double holds exactly and values that only the wide type holds.
    EXPECT_EQ(FloatToStrTrim(0, 20, static_cast<long double>(0.1)), "0.10000000000000000555");
    EXPECT_EQ(FloatToStrTrim(0, 20, 0.1L), "0.10000000000000000000");
}

struct FloatCase {
    const char* text;
    bool ok;
    double value;
};

TEST(StrToFloatOk, AcceptsWholeDecimalNumbersOnly) {
    const FloatCase cases[] = {
        {"12.5", true, 12.5}, {"", false, 0},       {"   ", false, 0},    {"12,5", false, 0},
        {"1.5e2", true, 150}, {"  -3", true, -3},   {"+2.", true, 2},     {"12 ", false, 0},
        {"inf", false, 0},    {"nan", false, 0},    {".5", true, 0.5},    {"1e", false, 0},
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(StrToFloatOk(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Conversions, RaiseConversionErrorQuotingTheText) {
    EXPECT_DOUBLE_EQ(StrToFloat("  -12.25  "), -12.25);
    EXPECT_EQ(StrToInt("  152"), 152);
    EXPECT_EQ(StrToInt("-7"), -7);
    for (const char* bad : {"", "  ", "12.5", "152 ", "1a", "-"}) {
        try {
            StrToInt(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("'") + bad + "'"), std::string::npos);
        }
    }
    EXPECT_THROW(StrToFloat("1/2"), ConversionError);
    EXPECT_THROW(StrToFloat(""), ConversionError);
}

TEST(Conversions, IgnoreACommaDecimalLocale) {
    std::setlocale(LC_ALL, "ru_RU.UTF-8"); // a comma-decimal C locale where installed
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma));
    double v = 0;
    EXPECT_TRUE(StrToFloatOk("1.25", v));
    EXPECT_DOUBLE_EQ(v, 1.25);
    EXPECT_FALSE(StrToFloatOk("1,25", v));
    EXPECT_EQ(FloatToStrTrim(6, 2, 1.25L), "1.25");
    std::locale::global(saved);
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace vkt

namespace vkt {
namespace {

// The direct conversion of short mantissas must round exactly as the C library does.
TEST(ParseDecimalToken, AgreesWithStrtodOnEveryForm) {
    std::uint64_t seed = 12345;
    auto next = [&seed] { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; };
    char text[64];
    for (int i = 0; i < 200000; ++i) {
        const auto r = next();
        const int digits = static_cast<int>(r % 20) + 1;
        const int point = static_cast<int>((r >> 8) % (digits + 1));
        int n = 0;
        if ((r >> 16) & 1)
            text[n++] = '-';
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0)
                text[n++] = '.';
            text[n++] = static_cast<char>('0' + next() % 10);
        }
        if ((r >> 20) % 4 == 0)
            n += std::snprintf(text + n, sizeof text - n, "e%d", static_cast<int>((r >> 24) % 61) - 30);
        text[n] = '\0';
        double value = 0;
        ASSERT_TRUE(ParseDecimalToken(text, text + n, value)) << text;
        ASSERT_EQ(value, std::strtod(text, nullptr)) << text;
    }
}

} // namespace
} // namespace vkt
