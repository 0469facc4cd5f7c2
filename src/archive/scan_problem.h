// What a scan could not do, named once each: a folder it left out and why, and a scan
// cache it could not use or keep. The entries of a scan are complete but for these.
#pragma once

#include <string>

namespace vkt {

struct ScanProblem {
    enum class Kind {
        FolderNotRead,  // a folder (or its path) that could not be listed: its flights are left out
        CacheNotOpened, // the cache cannot be opened or created: every flight is read
        CacheReadOnly,  // the cache is read from, but new entries are not kept
        CacheNotWritten, // the scan's entries could not be kept in the cache
    };
    Kind kind;
    std::string path;    // the folder, or the cache file
    int systemError = 0; // the failed call's errno; 0 when the reason is in detail
    std::string detail;  // the reason when no errno gives it (the cache's own text)
};

// The problem in the operator's words: «Папка /data/ARCH не прочитана: нет прав на
// чтение», «Кэш архива /home/u/.cache/vktarchive/archive.sqlite3 не открыт: ...».
std::string ScanProblemText(const ScanProblem& problem);

} // namespace vkt
