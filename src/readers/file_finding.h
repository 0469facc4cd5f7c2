// What a reader found in a file that it has a message about, for the window's box: an
// empty file, or what was missing and the file's first line.
#pragma once

#include "store/operator_port.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vkt {

enum class FileCodePage { Cp1251, Cp866 };

// "файл пуст" for an empty file; otherwise missing, then ", первая строка: «...»" with
// the first line that holds text (decoded from the file's code page, at most 80
// characters), or missing alone when no line holds text.
FileFinding FirstLineFinding(const std::filesystem::path& file, std::string_view missing,
                             FileCodePage codePage = FileCodePage::Cp1251);

} // namespace vkt
