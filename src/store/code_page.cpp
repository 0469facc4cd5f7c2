#include "store/code_page.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vkt {

namespace {

constexpr char Substitute = '?';

iconv_t Open(const char* to, const char* from) {
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    return cd;
}

} // namespace

TextConversion::TextConversion(const char* to, const char* from)
    : handle_(Open(to, from)), fromUtf8_(std::string_view(from) == "UTF-8") {}

void TextConversion::Close::operator()(void* handle) const {
    iconv_close(static_cast<iconv_t>(handle));
}

TextConversion TextConversion::Cp1251ToUtf8() {
    return {"UTF-8", "CP1251"};
}

TextConversion TextConversion::Cp866ToUtf8() {
    return {"UTF-8", "CP866"};
}

TextConversion TextConversion::Utf8ToCp1251() {
    return {"CP1251", "UTF-8"};
}

std::string TextConversion::operator()(std::string_view text) {
    const auto cd = static_cast<iconv_t>(handle_.get());
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // the initial state for every text
    std::string out;
    out.reserve(text.size() * 2);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char chunk[4096];
    while (inLeft > 0) {
        char* outPtr = chunk;
        std::size_t outLeft = sizeof chunk;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(chunk, sizeof chunk - outLeft);
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An unmappable or broken sequence: substitute one byte and go on.
            out += Substitute;
            if (errno == EILSEQ || errno == EINVAL) {
                ++in;
                --inLeft;
            }
            if (fromUtf8_) // skip the rest of a broken UTF-8 sequence
                while (inLeft > 0 && IsUtf8ContinuationByte(*in)) {
                    ++in;
                    --inLeft;
                }
        }
    }
    return out;
}

std::string Cp1251ToUtf8(std::string_view text) {
    return TextConversion::Cp1251ToUtf8()(text);
}

std::string Cp866ToUtf8(std::string_view text) {
    return TextConversion::Cp866ToUtf8()(text);
}

std::string Utf8ToCp1251(std::string_view text) {
    return TextConversion::Utf8ToCp1251()(text);
}

} // namespace vkt
