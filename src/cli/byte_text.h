// The text of a file name or message in the scan's output. The archive's names are
// UTF-8, but a name copied from another system may hold bytes that are not: such a byte,
// and every "%" so that the form can be undone, is written as "%" and two upper-case hex
// digits ("%E9", "%25"), which gives back the name's bytes exactly; valid UTF-8 is kept.
#pragma once

#include <string>
#include <string_view>

namespace vkt {

std::string BytesAsText(std::string_view bytes);

// The length of the valid UTF-8 character at the front of text, 0 when it is not one
// (a stray continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF).
std::size_t Utf8CharacterLength(std::string_view text);

} // namespace vkt
