// The largest file each small format is read from. A real level table holds a few
// thousand lines (well under a megabyte) and a station file a few lines; a file many
// times larger is not one of them (zeros, a disk image, a log under a flight's name) and
// is refused by its size, named with it, before anything of it is read.
#pragma once

#include <cstdint>

namespace vkt {

inline constexpr std::uintmax_t MaxLevelFileBytes = std::uintmax_t{16} << 20;  // TAE, KN, EDT
inline constexpr std::uintmax_t MaxStationFileBytes = std::uintmax_t{1} << 20; // ".info"
// A КН-04 text (".KN04", ".KN4") holds one flight's TEMP parts, a few kilobytes.
inline constexpr std::uintmax_t MaxTempFileBytes = std::uintmax_t{1} << 20;

} // namespace vkt
