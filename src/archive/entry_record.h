// An archive entry as one line of text for the scan cache: its fields in a fixed order,
// each ended by the unit separator (0x1F), numbers in their shortest round-trip form, an
// empty field for a missing value. Decoding checks every field, so a damaged record is
// refused, never half taken.
#pragma once

#include "archive/archive_entry.h"

#include <optional>
#include <string>
#include <string_view>

namespace vkt {

std::string EncodeEntry(const ArchiveEntry& entry);
std::optional<ArchiveEntry> DecodeEntry(std::string_view record);

} // namespace vkt
