// Fields of the command line's CSV files: numbers in their shortest round-trip form,
// texts quoted when they hold a comma, a quote or a line break (quotes doubled).
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace vkt {

inline void AppendNumber(std::string& line, double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    line.append(text, result.ptr);
}

inline void AppendLabel(std::string& line, std::string_view label) {
    if (label.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += label;
        return;
    }
    line += '"';
    for (char c : label) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

} // namespace vkt
