#include "archive/archive_scan.h"
#include "archive/scan_cache.h"
#include "generated_archive.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace vkt {
namespace {

using namespace archive_test;
namespace fs = std::filesystem;

class ScanCacheTest : public ::testing::Test {
protected:
    ArchiveScan Scan() {
        ArchiveScanOptions options;
        options.folder = archive.folder.Path();
        options.recursive = true;
        options.cacheFile = cacheFile;
        return ScanArchive(options);
    }

    // Entries as the table shows them, for comparing two scans.
    static std::vector<std::string> Rows(const ArchiveScan& scan) {
        std::vector<std::string> rows;
        for (const ArchiveEntry& entry : scan.entries)
            rows.push_back(entry.mainFile + "|" + std::to_string(entry.levels) + "|" +
                           std::to_string(entry.rawSamples) + "|" + entry.error + "|" +
                           entry.companions);
        return rows;
    }

    GeneratedArchive archive;
    TempFolder cacheFolder;
    fs::path cacheFile = cacheFolder.Path() / "vktarchive" / "archive.sqlite3";
};

TEST_F(ScanCacheTest, ASecondScanOfAnUnchangedArchiveReadsNoFlight) {
    const ArchiveScan first = Scan();
    EXPECT_EQ(first.fromCache, 0u);
    EXPECT_EQ(first.read, first.entries.size());
    const ArchiveScan second = Scan();
    EXPECT_EQ(second.read, 0u);
    EXPECT_EQ(second.fromCache, first.entries.size());
    EXPECT_EQ(Rows(second), Rows(first));
}

TEST_F(ScanCacheTest, AFlightIsReadAgainWhenAnyOfItsFilesChangesSizeOrTime) {
    Scan();
    // A companion grows: the raw profile gets one more line of text.
    std::ofstream(archive.Path("20081231-0630.prof.1"), std::ios::app) << "\r\n";
    ArchiveScan scan = Scan();
    EXPECT_EQ(scan.read, 1u);
    // The main file is rewritten with the same size: only its time tells.
    const fs::path main = archive.Path(MarlNewYear);
    fs::last_write_time(main, fs::last_write_time(main) + std::chrono::seconds(5));
    scan = Scan();
    EXPECT_EQ(scan.read, 1u);
    EXPECT_EQ(Scan().read, 0u);
}

TEST_F(ScanCacheTest, ADamagedOrForeignCacheFileIsRebuiltNotTrusted) {
    const ArchiveScan first = Scan();
    const auto rebuiltFrom = [&](const std::string& bytes) {
        WriteFileBytes(cacheFile, bytes);
        const ArchiveScan rebuilt = Scan();
        EXPECT_EQ(rebuilt.fromCache, 0u);
        EXPECT_EQ(Rows(rebuilt), Rows(first));
        EXPECT_EQ(Scan().read, 0u) << "the rebuilt cache serves the next scan";
    };
    rebuiltFrom("this is not a database at all");
    std::string header = ReadFileBytes(cacheFile);
    header.resize(header.size() / 2); // cut in the middle of its pages
    rebuiltFrom(header);

    // Another program's database with a table of the same name.
    fs::remove(cacheFile);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(cacheFile.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE flights(main TEXT, folder TEXT, signature TEXT, entry TEXT);"
                 "INSERT INTO flights VALUES('x', 'y', 'z', 'w')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(Scan().fromCache, 0u);
    EXPECT_EQ(Scan().read, 0u);
}

TEST_F(ScanCacheTest, AnEntryRecordWithADamagedFieldIsNotTaken) {
    const ArchiveScan first = Scan();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(cacheFile.c_str(), &db), SQLITE_OK);
    // The flight kind, the one digit after the main file's field, gets a decimal comma:
    // "2" becomes "2,5", and every other field stays as it was.
    sqlite3_exec(db,
                 "UPDATE flights SET entry = substr(entry, 1, instr(entry, char(31)) + 1) || "
                 "',5' || substr(entry, instr(entry, char(31)) + 2)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const ArchiveScan second = Scan();
    EXPECT_EQ(Rows(second), Rows(first));
    EXPECT_GT(second.read, 0u);
}

TEST_F(ScanCacheTest, TheArchiveIsNeverWritten) {
    const auto snapshot = [this] {
        std::vector<std::string> files;
        for (const auto& file : fs::recursive_directory_iterator(archive.folder.Path()))
            files.push_back(file.path().string() + "|" +
                            std::to_string(file.last_write_time().time_since_epoch().count()) +
                            "|" + std::to_string(file.is_regular_file() ? file.file_size() : 0));
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto before = snapshot();
    Scan();
    Scan();
    EXPECT_EQ(snapshot(), before);
}

TEST(ScanCacheFile, IsInTheUsersCacheFolder) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    const std::string keep = saved ? saved : "";
    setenv("XDG_CACHE_HOME", "/tmp/cache-home", 1);
    EXPECT_EQ(DefaultScanCacheFile(), fs::path("/tmp/cache-home/vktarchive/archive.sqlite3"));
    if (saved)
        setenv("XDG_CACHE_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

} // namespace
} // namespace vkt
