// The text of a JSON document written member by member, without building a tree: the
// number and string forms of the session's JSON (the КН-04 and archive outputs are
// written through nlohmann's own dump).
#pragma once

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

class JsonText {
public:
    // Strings are escaped by the JSON library; a byte sequence that is not UTF-8 is
    // replaced rather than breaking the document.
    void String(std::string_view text) {
        if (IsPlainAscii(text)) { // labels such as times and "?!": nothing to escape
            text_ += '"';
            text_ += text;
            text_ += '"';
            return;
        }
        text_ +=
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // The shortest text that reads back to the same double ("3" for 3.0); not a number
    // and infinities become null.
    void Number(double value) {
        if (!std::isfinite(value)) {
            text_ += "null";
            return;
        }
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
    }
    void Integer(long long value) { text_ += std::to_string(value); }
    void Boolean(bool value) { text_ += value ? "true" : "false"; }
    void Null() { text_ += "null"; }
    void Raw(std::string_view text) { text_ += text; }
    void Key(std::string_view key) {
        String(key);
        text_ += ':';
    }
    void Separator(bool& first) {
        if (!first)
            text_ += ',';
        first = false;
    }
    // "key": of an object's member, after a comma unless it is the first.
    void Member(bool& first, std::string_view key) {
        Separator(first);
        Key(key);
    }
    void Strings(const std::vector<std::string>& texts) {
        text_ += '[';
        bool first = true;
        for (const std::string& text : texts) {
            Separator(first);
            String(text);
        }
        text_ += ']';
    }
    std::string& Text() { return text_; }

private:
    static bool IsPlainAscii(std::string_view text) {
        for (char c : text)
            if (c < 0x20 || c > 0x7E || c == '"' || c == '\\')
                return false;
        return true;
    }

    std::string text_;
};

} // namespace vkt
