// Decodes the text of a КН-04 message: FM 35 TEMP parts A, B, C and D (WMO-No. 306,
// Volume I.1). The text before the first part identifier is the header. A group that
// cannot be decoded becomes a problem with its place and text, and decoding goes on
// with the next group.
#pragma once

#include "temp/temp_message.h"

#include <string_view>

namespace vkt {

// Never throws: a message too large for memory gives what was decoded before.
TempMessage DecodeTempMessage(std::string_view text) noexcept;

} // namespace vkt
