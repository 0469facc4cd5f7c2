#include "store/misc_lib.h"

#include "store/errors.h"

#include <charconv>
#include <cmath>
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
    std::string out(64 + 5000, '\0');
    const auto [end, ec] =
        std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    out.resize(static_cast<std::size_t>(end - out.data()));
    if (static_cast<int>(out.size()) < width)
        out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    return std::string(Trim(out));
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool ParseDecimalToken(const char* first, const char* last, double& value) {
    const char* p = first;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == last || !((*p >= '0' && *p <= '9') || *p == '.'))
        return false;
    if (*p == '.' && (p + 1 == last || p[1] < '0' || p[1] > '9'))
        return false;
    const auto [end, ec] = std::from_chars(p, last, value, std::chars_format::general);
    if (end != last)
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Keep the platform's behaviour: huge values overflow to infinity, tiny ones to 0.
        value = std::strtod(std::string(p, last).c_str(), nullptr);
    } else if (ec != std::errc()) {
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
