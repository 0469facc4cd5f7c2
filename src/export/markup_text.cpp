#include "export/markup_text.h"

#include "store/code_page.h"

#include <cstdint>
#include <utility>

namespace vkt {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The code point at the start of text and its length in bytes; a broken or overlong
// sequence, a surrogate or a value beyond U+10FFFF is one byte of U+FFFD.
std::pair<char32_t, std::size_t> DecodeCodePoint(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, smallest = 0x10000;
    } else {
        return {Replacement, 1};
    }
    if (text.size() < length)
        return {Replacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {Replacement, 1};
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {Replacement, 1};
    return {cp, length};
}

// Control characters and the two non-characters that XML 1.0 excludes.
bool Unwanted(char32_t cp) {
    return cp < 0x20 || cp == 0x7F || cp == 0xFFFE || cp == 0xFFFF;
}

const char* EntityFor(char32_t cp) {
    switch (cp) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        return nullptr;
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool InCp1251(char32_t cp, TextConversion& toCp1251) {
    if (cp < 0x80)
        return true;
    std::string utf8;
    AppendUtf8(utf8, cp);
    return toCp1251(utf8) != "?"; // the conversion's mark of a missing character
}

// Walks the text and appends each character escaped; keep(cp) tells whether a character
// goes into the document as itself rather than as a numeric reference.
template <class Keep> std::string Escaped(std::string_view utf8, Keep keep) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        auto [cp, length] = DecodeCodePoint(utf8);
        utf8.remove_prefix(length);
        if (Unwanted(cp))
            cp = Replacement;
        if (const char* entity = EntityFor(cp))
            out += entity;
        else if (keep(cp))
            AppendUtf8(out, cp);
        else
            out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
    }
    return out;
}

} // namespace

std::string XmlText(std::string_view utf8) {
    return Escaped(utf8, [](char32_t) { return true; });
}

std::string HtmlTextForCp1251(std::string_view utf8) {
    TextConversion toCp1251 = TextConversion::Utf8ToCp1251();
    return Escaped(utf8, [&toCp1251](char32_t cp) { return InCp1251(cp, toCp1251); });
}

} // namespace vkt
