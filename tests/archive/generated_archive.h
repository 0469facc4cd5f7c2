// A small archive of every ground system, generated into a temporary folder from the
// pipeline's fixture flights under new names: flights on both sides of a month end and
// of a year end, both date layouts, an АВК-М and an АВК-ЛОТ flight (in RESULT and DATA
// folders), damaged flights, a folder named like a flight, and optionally a flight
// without read permission.
#pragma once

#include "temp_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vkt::archive_test {

// Paths relative to the archive folder.
inline constexpr const char* MarlYearEnd = "20081231-0630.TAE03";
inline constexpr const char* MarlNewYear = "20090101-0630.TAE03";
inline constexpr const char* MarlMonthEnd = "20090131-1800.TAE03";
inline constexpr const char* MarlNewMonth = "20090201-0000.TAE03";
inline constexpr const char* VektorDotted = "31.1.2009-1200.TAE3";
inline constexpr const char* AvkAp = "20090101-1200.TAE3";
inline constexpr const char* RawOnly = "20081230-0630.RAW";
inline constexpr const char* TelemetryOnly = "20090102-0000.TU";
inline constexpr const char* AvkM = "KN123456.789";
inline constexpr const char* AvkLot = "RESULT/A0011231.EDT";
inline constexpr const char* NoHeader = "20090103-0000.TAE03";
inline constexpr const char* BadTemperature = "20090106-0000.TAE03";
inline constexpr const char* FolderLikeFlight = "20090104-0000.TAE03";
inline constexpr const char* Unreadable = "20090105-0000.TAE03";

struct GeneratedArchive {
    // withUnreadable: also the flight without read permission (useless as root).
    explicit GeneratedArchive(bool withUnreadable = false);

    std::filesystem::path Path(const std::string& relative) const {
        return folder.Path() / relative;
    }

    TempFolder folder;
};

// Whether reading is refused for a file without read permission (not so for root).
bool PermissionsStopReads();

} // namespace vkt::archive_test
