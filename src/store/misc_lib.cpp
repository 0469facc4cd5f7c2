#include "store/misc_lib.h"

#include "store/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace vkt {

std::string FileNameNoExt(std::string_view name) {
    const auto sep = name.find_last_of("\\/:");
    std::string_view file = sep == std::string_view::npos ? name : name.substr(sep + 1);
    const int p = LastPos(".", file);
    return std::string(file.substr(0, static_cast<std::size_t>(p - 1)));
}

int LastPos(std::string_view sub, std::string_view s) {
    if (sub.empty())
        return static_cast<int>(s.size()) + 1;
    const auto at = s.rfind(sub);
    return at == std::string_view::npos ? static_cast<int>(s.size()) + 1 : static_cast<int>(at) + 1;
}

int LastCharPos(char c, std::string_view s) {
    const auto at = s.rfind(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string FloatToStrTrim(int width, int decimals, long double value) {
    // to_chars is locale-free, unlike printf; the field is padded, never cut.
    std::string out;
    // A value that a double holds exactly (every float and double of a sounding) takes
    // the double conversion, many times faster and rounding the same exact value alike.
    const auto exact = static_cast<double>(value);
    char text[128];
    if (static_cast<long double>(exact) == value && std::fabs(exact) < 1e30 && decimals >= 0 &&
        decimals <= 60) {
        const auto [end, ec] =
            std::to_chars(text, text + sizeof text, exact, std::chars_format::fixed, decimals);
        if (ec != std::errc())
            return {};
        out.assign(text, end);
    } else {
        out.assign(64 + 5000, '\0');
        const auto [end, ec] = std::to_chars(out.data(), out.data() + out.size(), value,
                                             std::chars_format::fixed, decimals);
        if (ec != std::errc())
            return {};
        out.resize(static_cast<std::size_t>(end - out.data()));
    }
    if (static_cast<int>(out.size()) < width)
        out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    return std::string(Trim(out));
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

// Parses optional sign, digits with an optional '.', optional exponent, filling
// [first, last) exactly. Mantissas of up to 19 digits with a power of ten within the
// exactly representable range are converted directly (exact: both operands are exact
// doubles and one IEEE operation rounds once); everything else goes to from_chars.
bool ParseDecimalToken(const char* first, const char* last, double& value) {
    static constexpr double Pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '+' || *p == '-'))
        ++p;
    const char* const unsignedStart = p;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    for (; p != last && *p >= '0' && *p <= '9'; ++p, ++digits)
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    if (p != last && *p == '.')
        for (++p; p != last && *p >= '0' && *p <= '9'; ++p, ++digits, ++fractionDigits)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    if (digits == 0)
        return false;
    int exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negativeExponent = p != last && *p == '-';
        if (p != last && (*p == '+' || *p == '-'))
            ++p;
        if (p == last || *p < '0' || *p > '9')
            return false;
        for (; p != last && *p >= '0' && *p <= '9'; ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 100000);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != last)
        return false;
    const int power = exponent - fractionDigits;
    if (digits <= 19 && mantissa <= (std::uint64_t{1} << 53) && power >= -22 && power <= 22) {
        const double m = static_cast<double>(mantissa);
        value = power < 0 ? m / Pow10[-power] : m * Pow10[power];
    } else {
        const auto [end, ec] =
            std::from_chars(unsignedStart, last, value, std::chars_format::general);
        if (end != last)
            return false;
        if (ec == std::errc::result_out_of_range) // keep the platform's overflow to infinity / 0
            value = std::strtod(std::string(unsignedStart, last).c_str(), nullptr);
        else if (ec != std::errc())
            return false;
    }
    if (negative)
        value = -value;
    return true;
}

bool StrToFloatOk(std::string_view s, double& value) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return ParseDecimalToken(s.data() + i, s.data() + s.size(), value);
}

double StrToFloat(std::string_view s) {
    std::string_view t = s;
    while (!t.empty() && IsBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back()))
        t.remove_suffix(1);
    double value = 0;
    if (!ParseDecimalToken(t.data(), t.data() + t.size(), value))
        throw ConversionError("'" + std::string(s) + "' is not a valid floating point value");
    return value;
}

int StrToInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    const char* first = s.data() + i;
    const char* last = s.data() + s.size();
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (first == last || end != last || ec != std::errc() || (*first == '-' && first + 1 == last))
        throw ConversionError("'" + std::string(s) + "' is not a valid integer value");
    return value;
}

std::string_view Trim(std::string_view s) {
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && isTrimmed(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isTrimmed(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace vkt
