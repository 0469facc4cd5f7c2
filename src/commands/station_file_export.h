// Many flights of the archive as one IGRA 2 station file: each flight is loaded as
// "&Первичный" loads it, in a session of its own, and its sounding is written in the
// order given. A flight that cannot be read is left out and named with its reason.
#pragma once

#include "store/file_kind.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace vkt {

struct ArchiveFlight {
    std::filesystem::path file; // the file that opens the flight
    FileKind kind = DefaultFileKind;
};

// Why a flight is left out, for a front end that words the reason in its own language.
enum class LeftOutCause {
    NotAFlight,     // the archive names it without a launch date: no flight dialog opens it
    Unreadable,     // its load or the archive's scan reached the error box: reason says why
    NoLevels,       // no processed levels
    NoStationIndex, // no WMO station index in its header or station file
    NoLaunchTime,   // no launch date and time
    TooManyLevels,  // more levels than the station file's header counts
};

struct LeftOutFlight {
    std::string name; // the flight's file name
    std::string reason;
    LeftOutCause cause = LeftOutCause::Unreadable;
};

struct StationFileExport {
    std::size_t written = 0; // soundings in the file
    std::vector<LeftOutFlight> leftOut;
};

// Left out: a flight whose load reaches the error box, that has no processed levels, no
// WMO station index or no launch date and time. No file is written when no flight
// remains. Throws DocumentWriteError when the file cannot be written.
StationFileExport WriteIgra2StationFile(std::span<const ArchiveFlight> flights,
                                        const std::filesystem::path& target);

} // namespace vkt
