// A path as the window shows it: its text in UTF-8, the encoding of the archive's names.
#pragma once

#include <QString>

#include <filesystem>

namespace vkt {

inline QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace vkt
