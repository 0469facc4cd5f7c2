// The scan cache: the entries of the flights already summarised, in a small SQLite
// database in the user's cache folder, each under its main file's path with the
// signature of all its files (name, size and modification time of each). An entry is
// taken from the cache only when the signature is the same, so a flight whose file
// (or any companion file) changed is read again. A file that is not a sound cache of
// this program (damaged, foreign, another layout) is replaced by an empty one, never
// read from. A flight's climate values (standard surfaces, КН-04 comparison) lie in a
// table of their own beside the entries, under the same signature; an entry without them
// is read again. SQL text is fixed; every value is a bound parameter.
#pragma once

#include "archive/archive_entry.h"
#include "archive/flight_discovery.h"
#include "archive/scan_problem.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace vkt {

// $XDG_CACHE_HOME/vktarchive/archive.sqlite3, else ~/.cache/vktarchive/archive.sqlite3;
// empty when neither variable is set.
std::filesystem::path DefaultScanCacheFile();

// The files' names, sizes and modification times; empty when a file cannot be looked at
// (such a flight is never taken from the cache).
std::string FlightSignature(const FlightFiles& flight);

class ScanCache {
public:
    // The cache in the file (folders created); nullptr when it can be neither opened nor
    // created. A sound cache that cannot be written (a read-only disk) is opened for
    // reading alone. problem: why there is no cache, or that it is read-only.
    static std::unique_ptr<ScanCache> Open(const std::filesystem::path& file,
                                           std::optional<ScanProblem>* problem = nullptr);
    ~ScanCache();
    ScanCache(const ScanCache&) = delete;
    ScanCache& operator=(const ScanCache&) = delete;

    // Takes the records of all flights of those folders at once, for Find.
    void Load(const std::vector<std::string>& folders);
    // The entry kept for the main file under that signature; only for the folders
    // loaded. Safe on several threads at once (nothing is changed).
    std::optional<ArchiveEntry> Find(const std::string& mainFile,
                                     const std::string& signature) const;

    struct Kept {
        std::string signature;
        const ArchiveEntry* entry;
    };
    // Keeps the entries (replacing older ones of the same main file), in one transaction;
    // nothing on a read-only cache.
    void Store(const std::vector<Kept>& entries);

    // Removes the entries of flights in those folders that are not in present (main
    // files): flights deleted from the archive.
    void ForgetAbsent(const std::vector<std::string>& folders,
                      const std::vector<std::string>& present);
    // Every folder with entries at root or below it (also folders since deleted).
    std::vector<std::string> FoldersUnder(const std::string& root) const;

    // The first failure to keep the entries (a full disk), once; none while all was kept.
    const std::optional<ScanProblem>& WriteProblem() const { return writeProblem_; }

private:
    struct Record {
        std::string signature;
        std::string entry;
        std::string climate; // empty when the flight has no climate record of that signature
    };
    ScanCache(sqlite3* db, const std::filesystem::path& file, bool readOnly);
    const std::unordered_map<std::string, Record>& RecordsOf(const std::string& folder);
    bool Commit();

    sqlite3* db_;
    std::filesystem::path file_;
    bool readOnly_;
    std::optional<ScanProblem> writeProblem_;
    std::unordered_map<std::string, std::unordered_map<std::string, Record>> folders_;
};

} // namespace vkt
