// The file-name pattern that the neighbour-day items preset in the flight dialog, so
// that it lists the flights of the day before, the same day or the day after.
#pragma once

#include "commands/menu_state.h"
#include "store/file_kind.h"

#include <string>
#include <string_view>

namespace vkt {

// The launch date starts the base name and ends at its first "-", either "yyyymmdd"
// (then "-" and four characters: pattern "20090101-????") or "d.m.yyyy" (then "-" and
// anything: "1.1.2009-*"). A name without "-" gives its first eight characters and "*";
// a date that does not convert gives the first eight characters of the date part and "*".
// The file kind adds the extensions: ".TAE*" (kinds 1, 2), ".RAW*" (3), or the pair
// "<p>.TU*;<p>*.CRD" (4). Empty for idPrimary.
std::string NeighbourPattern(std::string_view primaryFileName, MenuItem item, FileKind kind);

// The folder the day before or after (idPrimaryPrev, idPrimaryNext) is looked for in:
// dataFolder (with its trailing separator), unless that folder is named by the flight's
// month, "yyyymm" or "yyyy/mm", and the neighbour day lies in another month whose folder
// exists: then that folder (with its separator), "200901" beside "200812", "2009/01" for
// "2008/12".
std::string NeighbourFolder(const std::string& dataFolder, std::string_view primaryFileName,
                            MenuItem item);

} // namespace vkt
