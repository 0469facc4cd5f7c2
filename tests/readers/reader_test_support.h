// What the reader tests share besides the recording port and the temporary folder: the
// fixture files and CR LF text.
#pragma once

#include "recording_port.h"
#include "temp_folder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

std::filesystem::path Fixture(const std::string& name);

// The lines joined with CR LF after each, as the ground systems write their text files.
std::string CrLfLines(const std::vector<std::string>& lines);

} // namespace vkt
