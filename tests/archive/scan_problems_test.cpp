// What a scan leaves out is named: folders it cannot list, a cache it cannot open, keep
// or write; and a cache that can only be read is still used.
#include "archive/archive_scan.h"
#include "archive/scan_cache.h"
#include "full_disk.h"
#include "generated_archive.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vkt {
namespace {

using namespace archive_test;
namespace fs = std::filesystem;

ArchiveScan Scan(const fs::path& folder, const fs::path& cacheFile, bool recursive = true) {
    ArchiveScanOptions options;
    options.folder = folder;
    options.recursive = recursive;
    options.cacheFile = cacheFile;
    return ScanArchive(options);
}

std::vector<std::string> Texts(const ArchiveScan& scan) {
    std::vector<std::string> texts;
    for (const ScanProblem& problem : scan.problems)
        texts.push_back(ScanProblemText(problem));
    return texts;
}

// Folders nested until their path is longer than the system takes, made by descriptors
// relative to each other (a path that long can be neither made nor listed at once).
fs::path MakeTooDeepFolder(const fs::path& under) {
    const std::string name(200, 'd');
    int at = ::open(under.c_str(), O_RDONLY | O_DIRECTORY);
    fs::path path = under;
    while (path.native().size() <= PATH_MAX) {
        ::mkdirat(at, name.c_str(), 0755);
        const int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(at);
        at = next;
        path /= name;
    }
    ::close(at);
    return path;
}

TEST(ScanProblems, AFolderThatCannotBeListedIsNamedWithTheReason) {
    GeneratedArchive archive;
    TempFolder cache;
    const fs::path deep = MakeTooDeepFolder(archive.folder.Path());
    const ArchiveScan scan = Scan(archive.folder.Path(), cache.Path() / "c.sqlite3");
    EXPECT_EQ(scan.entries.size(), 12u) << "the other flights are all listed";
    ASSERT_EQ(scan.problems.size(), 1u);
    EXPECT_EQ(scan.problems[0].kind, ScanProblem::Kind::FolderNotRead);
    EXPECT_TRUE(deep.string().starts_with(scan.problems[0].path));
    EXPECT_EQ(ScanProblemText(scan.problems[0]),
              "Папка " + scan.problems[0].path + " не прочитана: слишком длинный путь");
}

TEST(ScanProblems, AnUnusableCacheIsNamedOnceAndTheFlightsAreStillRead) {
    GeneratedArchive archive;
    TempFolder cache;
    const fs::path file = cache.Path() / "archive.sqlite3";
    fs::create_directory(file); // a folder where the cache should be
    const ArchiveScan scan = Scan(archive.folder.Path(), file);
    EXPECT_EQ(scan.read, 12u);
    ASSERT_EQ(scan.problems.size(), 1u) << "named once, not once per flight";
    EXPECT_EQ(scan.problems[0].kind, ScanProblem::Kind::CacheNotOpened);
    EXPECT_TRUE(
        ScanProblemText(scan.problems[0]).starts_with("Кэш архива " + file.string() + " не открыт"))
        << ScanProblemText(scan.problems[0]);
}

TEST(ScanProblems, ACacheOnAFullDiskIsNamedAndTheEntriesAreWhole) {
    FullDisk full;
    if (full.Unavailable())
        GTEST_SKIP() << *full.Unavailable();
    GeneratedArchive archive;
    const ArchiveScan scan = Scan(archive.folder.Path(), full.Path() / "archive.sqlite3");
    EXPECT_EQ(scan.entries.size(), 12u);
    ASSERT_EQ(Texts(scan).size(), 1u);
    EXPECT_NE(Texts(scan)[0].find("нет места на диске"), std::string::npos) << Texts(scan)[0];
}

// A read-only disk: the cache of an earlier scan is read as it is, and named once.
TEST(ScanProblems, AReadOnlyCacheIsStillUsed) {
    GeneratedArchive archive;
    TempFolder cacheFolder;
    if (::mount("tmpfs", cacheFolder.Path().c_str(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "cannot mount a small file system";
    const fs::path file = cacheFolder.Path() / "archive.sqlite3";
    const ArchiveScan first = Scan(archive.folder.Path(), file);
    ASSERT_TRUE(first.problems.empty());
    const bool readOnly =
        ::mount(nullptr, cacheFolder.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    ArchiveScan second;
    if (readOnly)
        second = Scan(archive.folder.Path(), file);
    ::umount2(cacheFolder.Path().c_str(), MNT_DETACH);
    if (!readOnly)
        GTEST_SKIP() << "cannot make the file system read-only";
    EXPECT_EQ(second.fromCache, first.entries.size());
    EXPECT_EQ(second.read, 0u);
    EXPECT_EQ(Texts(second), std::vector<std::string>{"Кэш архива " + file.string() +
                                                      " только для чтения: новые выпуски в нём "
                                                      "не сохраняются"});
}

// The rows of flights deleted with their whole folder go; a folder that could not be
// listed keeps its rows.
TEST(ScanProblems, TheRowsOfADeletedFolderAreDroppedFromTheCache) {
    GeneratedArchive archive;
    TempFolder cache;
    const fs::path file = cache.Path() / "archive.sqlite3";
    const fs::path sub = archive.folder.Path() / "1998";
    fs::create_directory(sub);
    fs::copy_file(archive.Path(MarlYearEnd), sub / "19981231-0630.TAE03");
    ASSERT_EQ(Scan(archive.folder.Path(), file).entries.size(), 13u);
    fs::remove_all(sub);
    Scan(archive.folder.Path(), file);
    const auto kept = ScanCache::Open(file);
    ASSERT_TRUE(kept);
    for (const std::string& folder : kept->FoldersUnder(archive.folder.Path().string()))
        EXPECT_NE(folder, sub.string());
}

// The error text is cut to its room at a character: a path of Cyrillic letters in a
// message never ends in half a letter, whatever the cut's byte falls on.
TEST(ScanProblems, TheErrorTextIsCutAtACharacter) {
    for (const std::string pad : {"", "a"}) {
        TempFolder archive;
        const fs::path folder = archive.Path() / (pad + std::string(60, 'x') + [] {
                                    std::string letters;
                                    for (int i = 0; i < 80; ++i)
                                        letters += "ж";
                                    return letters;
                                }());
        fs::create_directory(folder);
        const fs::path level = folder / "20090101-0630.TAE03";
        WriteFileBytes(level, "");
        fs::resize_file(level, std::uintmax_t{64} << 20); // refused, named with its path
        const ArchiveScan scan = Scan(archive.Path(), {});
        ASSERT_EQ(scan.entries.size(), 1u);
        const std::string& error = scan.entries[0].error;
        ASSERT_FALSE(error.empty());
        const std::string tail =
            error.substr(error.size() - std::min<std::size_t>(2, error.size()));
        EXPECT_TRUE(tail == "ж" || static_cast<unsigned char>(error.back()) < 0x80) << error;
    }
}

} // namespace
} // namespace vkt
