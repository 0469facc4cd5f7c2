#include "store/file_kind.h"

namespace vkt {

std::optional<FileKind> FileKindOfFilterIndex(std::int64_t index) {
    if (index < 1 || index > 4)
        return std::nullopt;
    return static_cast<FileKind>(index);
}

int FilterIndexOf(FileKind kind) {
    return static_cast<int>(kind);
}

FileKind FileKindOfConfigurationValue(std::int64_t value) {
    return FileKindOfFilterIndex(value).value_or(DefaultFileKind);
}

int ConfigurationValueOf(FileKind kind) {
    return static_cast<int>(kind);
}

bool IsLevelKind(FileKind kind) {
    return kind == FileKind::AvkAp || kind == FileKind::MarlVektor;
}

int SecondaryEntryOf(FileKind kind) {
    return IsLevelKind(kind) ? FilterIndexOf(kind) : 3;
}

std::optional<FileKind> FileKindOfSecondaryEntry(std::int64_t entry) {
    if (entry < 1 || entry > 3)
        return std::nullopt;
    return entry == 3 ? FileKind::TuCrd : static_cast<FileKind>(entry);
}

} // namespace vkt
