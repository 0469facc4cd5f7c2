#include "archive/scan_cache.h"

#include "archive/climate_record.h"
#include "archive/entry_record.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <system_error>

namespace vkt {

namespace fs = std::filesystem;

namespace {

constexpr int ApplicationId = 0x564b5441; // "VKTA"
// Raised whenever an entry's summary changes, so that a cache of older summaries (without
// the dates of АВК-М and АВК-ЛОТ names, the file's own dew points or a cut file's error,
// or without the flights' climate values) is made anew.
constexpr int LayoutVersion = 3;

constexpr const char* CreateLayout = R"sql(
CREATE TABLE flights(
    main TEXT PRIMARY KEY NOT NULL,
    folder TEXT NOT NULL,
    signature TEXT NOT NULL,
    entry TEXT NOT NULL
) WITHOUT ROWID;
CREATE INDEX flights_by_folder ON flights(folder);
CREATE TABLE climate(
    main TEXT PRIMARY KEY NOT NULL,
    signature TEXT NOT NULL,
    record TEXT NOT NULL
) WITHOUT ROWID;
PRAGMA application_id = 1447777345;
PRAGMA user_version = 3;
)sql";
static_assert(ApplicationId == 1447777345);

// A prepared statement, finalised on every way out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            statement_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ready() const { return statement_ != nullptr; }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    bool Row() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
    bool Run() {
        const int result = statement_ ? sqlite3_step(statement_) : SQLITE_ERROR;
        sqlite3_reset(statement_);
        return result == SQLITE_DONE;
    }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text
                   ? std::string(reinterpret_cast<const char*>(text),
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                   : std::string();
    }
    int Integer(int column) const { return sqlite3_column_int(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

int PragmaValue(sqlite3* db, const char* sql) {
    Statement pragma(db, sql);
    return pragma.Row() ? pragma.Integer(0) : -1;
}

bool HasTables(sqlite3* db) {
    return PragmaValue(db, "SELECT count(*) FROM sqlite_schema") > 0;
}

bool PassesQuickCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    return check.Row() && check.Text(0) == "ok";
}

// Ours, undamaged and of this layout; a new empty file is made so.
bool MadeSound(sqlite3* db) {
    if (!PassesQuickCheck(db))
        return false;
    if (!HasTables(db))
        return sqlite3_exec(db, CreateLayout, nullptr, nullptr, nullptr) == SQLITE_OK;
    return PragmaValue(db, "PRAGMA application_id") == ApplicationId &&
           PragmaValue(db, "PRAGMA user_version") == LayoutVersion;
}

// The reason of the last failure on db: the system's errno, else SQLite's own text.
ScanProblem ProblemOf(ScanProblem::Kind kind, const fs::path& file, sqlite3* db) {
    ScanProblem problem{kind, file.string(), db ? sqlite3_system_errno(db) : 0, {}};
    if (problem.systemError == 0 && db && sqlite3_errcode(db) == SQLITE_FULL)
        problem.systemError = ENOSPC; // SQLite's own test for room, without a failed call
    if (problem.systemError == 0)
        problem.detail = db ? sqlite3_errmsg(db) : "out of memory";
    return problem;
}

sqlite3* OpenDatabase(const fs::path& file, std::optional<ScanProblem>& problem) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        problem = ProblemOf(ScanProblem::Kind::CacheNotOpened, file, db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000); // the window and the command line may share the file
    // A cache needs no wait for the disk at each commit: with the write-ahead log a crash
    // loses at most the last scan's entries, never the file's soundness.
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                 nullptr);
    return db;
}

// A cache on a read-only disk (or without write permission), read as it is: nothing
// beside it can be made, and no other writer can change it meanwhile.
sqlite3* OpenReadOnly(const fs::path& file, std::optional<ScanProblem>& problem) {
    sqlite3* db = nullptr;
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += c == '%' ? "%25" : c == '?' ? "%3F" : "%23";
        else
            uri += c;
    }
    uri += "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
            SQLITE_OK ||
        !MadeSound(db)) {
        problem = ProblemOf(ScanProblem::Kind::CacheNotOpened, file, db);
        sqlite3_close(db);
        return nullptr;
    }
    problem = ScanProblem{ScanProblem::Kind::CacheReadOnly, file.string(), 0, {}};
    return db;
}

void RemoveDatabaseFiles(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(fs::path(file.string() + suffix), ignored);
}

} // namespace

fs::path DefaultScanCacheFile() {
    fs::path folder;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        folder = cache;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = fs::path(home) / ".cache";
    else
        return {};
    return folder / "vktarchive" / "archive.sqlite3";
}

std::string FlightSignature(const FlightFiles& flight) {
    std::string signature;
    const auto add = [&signature](const std::string& file) {
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0)
            return false;
        signature += std::string(FileNameOf(file)) + '\t' + std::to_string(status.st_size) + '\t' +
                     std::to_string(status.st_mtim.tv_sec) + '.' +
                     std::to_string(status.st_mtim.tv_nsec) + '\n';
        return true;
    };
    if (!add(flight.main.native()))
        return {};
    for (const std::string& companion : flight.companions)
        if (!add(companion))
            return {};
    return signature;
}

std::unique_ptr<ScanCache> ScanCache::Open(const fs::path& file,
                                           std::optional<ScanProblem>* problem) {
    std::optional<ScanProblem> met;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    sqlite3* db = OpenDatabase(file, met);
    if (db && sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        db = OpenReadOnly(file, met);
    } else if (db && !MadeSound(db)) {
        sqlite3_close(db);
        RemoveDatabaseFiles(file);
        db = OpenDatabase(file, met);
        if (db && !MadeSound(db)) {
            met = ProblemOf(ScanProblem::Kind::CacheNotOpened, file, db);
            sqlite3_close(db);
            db = nullptr;
        }
    }
    if (problem)
        *problem = met;
    if (!db)
        return nullptr;
    const bool readOnly = met && met->kind == ScanProblem::Kind::CacheReadOnly;
    return std::unique_ptr<ScanCache>(new ScanCache(db, file, readOnly));
}

ScanCache::ScanCache(sqlite3* db, const fs::path& file, bool readOnly)
    : db_(db), file_(file), readOnly_(readOnly) {}

bool ScanCache::Commit() {
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (!writeProblem_)
        writeProblem_ = ProblemOf(ScanProblem::Kind::CacheNotWritten, file_, db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

ScanCache::~ScanCache() {
    sqlite3_close(db_);
}

const std::unordered_map<std::string, ScanCache::Record>&
ScanCache::RecordsOf(const std::string& folder) {
    const auto known = folders_.find(folder);
    if (known != folders_.end())
        return known->second;
    auto& records = folders_[folder];
    // A flight's climate values count only under the signature of its entry.
    Statement list(db_, "SELECT f.main, f.signature, f.entry, c.record FROM flights f "
                        "LEFT JOIN climate c ON c.main = f.main AND c.signature = f.signature "
                        "WHERE f.folder = ?1");
    list.Bind(1, folder);
    while (list.Row())
        records[list.Text(0)] = {list.Text(1), list.Text(2), list.Text(3)};
    return records;
}

void ScanCache::Load(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        RecordsOf(folder);
}

std::optional<ArchiveEntry> ScanCache::Find(const std::string& mainFile,
                                            const std::string& signature) const {
    const auto folder = folders_.find(fs::path(mainFile).parent_path().string());
    if (signature.empty() || folder == folders_.end())
        return std::nullopt;
    const auto record = folder->second.find(mainFile);
    if (record == folder->second.end() || record->second.signature != signature)
        return std::nullopt;
    auto entry = DecodeEntry(record->second.entry);
    if (!entry || entry->mainFile != mainFile)
        return std::nullopt;
    auto climate = DecodeFlightClimate(record->second.climate);
    if (!climate)
        return std::nullopt;
    entry->climate = std::move(*climate);
    return entry;
}

void ScanCache::Store(const std::vector<Kept>& entries) {
    if (entries.empty() || readOnly_)
        return;
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    Statement store(db_, "INSERT OR REPLACE INTO flights(main, folder, signature, entry) "
                         "VALUES (?1, ?2, ?3, ?4)");
    Statement storeClimate(db_, "INSERT OR REPLACE INTO climate(main, signature, record) "
                                "VALUES (?1, ?2, ?3)");
    for (const Kept& kept : entries) {
        if (kept.signature.empty())
            continue;
        const std::string& main = kept.entry->mainFile;
        const std::string folder = fs::path(main).parent_path().string();
        std::string encoded = EncodeEntry(*kept.entry);
        std::string climate = EncodeFlightClimate(kept.entry->climate);
        store.Bind(1, main);
        store.Bind(2, folder);
        store.Bind(3, kept.signature);
        store.Bind(4, encoded);
        if (!store.Run() && !writeProblem_)
            writeProblem_ = ProblemOf(ScanProblem::Kind::CacheNotWritten, file_, db_);
        storeClimate.Bind(1, main);
        storeClimate.Bind(2, kept.signature);
        storeClimate.Bind(3, climate);
        if (!storeClimate.Run() && !writeProblem_)
            writeProblem_ = ProblemOf(ScanProblem::Kind::CacheNotWritten, file_, db_);
        // A folder already read keeps what was written; one not read yet reads it later.
        if (auto known = folders_.find(folder); known != folders_.end())
            known->second[main] = {kept.signature, std::move(encoded), std::move(climate)};
    }
    Commit();
}

void ScanCache::ForgetAbsent(const std::vector<std::string>& folders,
                             const std::vector<std::string>& present) {
    if (readOnly_)
        return;
    const std::set<std::string> kept(present.begin(), present.end());
    std::vector<std::string> gone;
    for (const std::string& folder : folders)
        for (const auto& [main, record] : RecordsOf(folder))
            if (!kept.count(main))
                gone.push_back(main);
    if (gone.empty())
        return;
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    Statement forget(db_, "DELETE FROM flights WHERE main = ?1");
    Statement forgetClimate(db_, "DELETE FROM climate WHERE main = ?1");
    for (const std::string& main : gone) {
        forget.Bind(1, main);
        forget.Run();
        forgetClimate.Bind(1, main);
        forgetClimate.Run();
        folders_[fs::path(main).parent_path().string()].erase(main);
    }
    Commit();
}

std::vector<std::string> ScanCache::FoldersUnder(const std::string& root) const {
    Statement list(db_, "SELECT DISTINCT folder FROM flights "
                        "WHERE folder = ?1 OR substr(folder, 1, length(?2)) = ?2");
    list.Bind(1, root);
    list.Bind(2, root + "/");
    std::vector<std::string> folders;
    while (list.Row())
        folders.push_back(list.Text(0));
    return folders;
}

} // namespace vkt
