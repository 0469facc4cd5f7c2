// Conversion of the archive's single-byte text (code page 1251, the АВК-М KN text
// in code page 866) to and from UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vkt {

// A byte that continues a UTF-8 character (10xxxxxx).
inline bool IsUtf8ContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// At most maxBytes of a UTF-8 text, cut before a character that would not fit whole.
inline std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    while (maxBytes > 0 && IsUtf8ContinuationByte(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

// One open conversion (an iconv handle), reused for every text of a file and closed with
// the object, also on the way out of an exception. A character without a form in the
// target code page, and a broken sequence, become '?'.
class TextConversion {
public:
    static TextConversion Cp1251ToUtf8();
    static TextConversion Cp866ToUtf8();
    static TextConversion Utf8ToCp1251();

    std::string operator()(std::string_view text);

private:
    TextConversion(const char* to, const char* from);

    struct Close {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Close> handle_;
    bool fromUtf8_;
};

// One text converted with a conversion of its own.
std::string Cp1251ToUtf8(std::string_view text);
std::string Cp866ToUtf8(std::string_view text);
std::string Utf8ToCp1251(std::string_view text);

} // namespace vkt
