#include "store/code_page.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vkt {

namespace {

std::string Convert(std::string_view text, const char* to, const char* from, char substitute) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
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
            out += substitute;
            if (errno == EILSEQ || errno == EINVAL) {
                ++in;
                --inLeft;
            }
            if (from[0] == 'U') // skip the rest of a broken UTF-8 sequence
                while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
                    ++in;
                    --inLeft;
                }
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string Cp1251ToUtf8(std::string_view text) { return Convert(text, "UTF-8", "CP1251", '?'); }
std::string Cp866ToUtf8(std::string_view text) { return Convert(text, "UTF-8", "CP866", '?'); }
std::string Utf8ToCp1251(std::string_view text) { return Convert(text, "CP1251", "UTF-8", '?'); }

} // namespace vkt
