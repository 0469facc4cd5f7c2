#include "temp/flight_level_marks.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace vkt {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// 'M', 'T' or 0 for the word.
char MarkOf(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, char>, 10> marks{{
        {"М", 'M'},
        {"м", 'M'},
        {"M", 'M'},
        {"m", 'M'},
        {"Т", 'T'},
        {"т", 'T'},
        {"T", 'T'},
        {"ТР", 'T'},
        {"Тр", 'T'},
        {"TR", 'T'},
    }};
    for (const auto& [text, mark] : marks)
        if (text == word)
            return mark;
    return 0;
}

std::optional<double> Number(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

} // namespace

std::vector<FlightLevelMark> FlightLevelMarks(std::span<const std::string> lines) {
    std::vector<FlightLevelMark> marks;
    bool levels = false;
    for (const std::string& line : lines) {
        if (!levels) {
            levels = line.find("TD") != std::string::npos;
            continue;
        }
        const auto words = Words(line);
        if (words.size() < 4)
            continue;
        const char mark = MarkOf(words.back());
        const auto p = Number(words[2]);
        if (mark && p)
            marks.push_back({*p, mark});
    }
    return marks;
}

} // namespace vkt
