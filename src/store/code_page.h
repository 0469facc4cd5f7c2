// Conversion of the archive's single-byte text (code page 1251, the АВК-М KN text
// in code page 866) to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vkt {

std::string Cp1251ToUtf8(std::string_view text);
std::string Cp866ToUtf8(std::string_view text);
// Characters without a code-page-1251 form become '?'.
std::string Utf8ToCp1251(std::string_view text);

} // namespace vkt
