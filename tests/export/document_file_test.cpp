#include "export/document_file.h"

#include "full_disk.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vkt {
namespace {

namespace fs = std::filesystem;

DocumentWriteStep FailedStep(const fs::path& target, std::string_view bytes) {
    try {
        WriteDocument(target, bytes);
    } catch (const DocumentWriteError& e) {
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
        return e.Step();
    }
    ADD_FAILURE() << "no error writing " << target;
    return DocumentWriteStep::Write;
}

// Files may grow to a few bytes only while it lives; writing beyond fails with EFBIG
// instead of raising SIGXFSZ. Works for every user, root included.
class SmallFileSizeLimit {
public:
    explicit SmallFileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SmallFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    SmallFileSizeLimit(const SmallFileSizeLimit&) = delete;
    SmallFileSizeLimit& operator=(const SmallFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

TEST(WriteDocument, CreatesOrReplacesTheTargetAndLeavesNothingElse) {
    TempFolder folder;
    WriteDocument(folder.Path() / "A.kml", "first");
    EXPECT_EQ(folder.Read("A.kml"), "first");
    WriteDocument(folder.Path() / "A.kml", "second, longer document");
    EXPECT_EQ(folder.Read("A.kml"), "second, longer document");
    WriteDocument(folder.Path() / "A.kml", "");
    EXPECT_EQ(folder.Read("A.kml"), "");
    EXPECT_EQ(folder.Listing(), "A.kml;");
}

TEST(WriteDocument, FailedWriteKeepsTheEarlierDocument) {
    TempFolder folder;
    const std::string earlier(500, 'e');
    folder.Write("A.htm", earlier);
    {
        const SmallFileSizeLimit limit(100);
        EXPECT_EQ(FailedStep(folder.Path() / "A.htm", std::string(1000, 'n')),
                  DocumentWriteStep::Write);
    }
    EXPECT_EQ(folder.Read("A.htm"), earlier);
    EXPECT_EQ(folder.Listing(), "A.htm;");
}

TEST(WriteDocument, EachFailingStepIsNamedAndChangesNothing) {
    TempFolder folder;
    // No folder to create the temporary file in.
    EXPECT_EQ(FailedStep(folder.Path() / "gone" / "A.kml", "x"),
              DocumentWriteStep::CreateTemporary);
    // A folder stands where the document should go.
    fs::create_directory(folder.Path() / "A.kml");
    folder.Write("A.kml/inside", "kept");
    EXPECT_EQ(FailedStep(folder.Path() / "A.kml", "x"), DocumentWriteStep::Replace);
    EXPECT_EQ(folder.Read("A.kml/inside"), "kept");
    EXPECT_EQ(folder.Listing(), "A.kml;");
}

TEST(WriteDocument, ReplacedDocumentKeepsItsPermissions) {
    TempFolder folder;
    const fs::path target = folder.Write("A.kml", "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteDocument(target, "new");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteDocument, NewDocumentIsReadableLikeAnyNewFile) {
    TempFolder folder;
    const mode_t previous = ::umask(022);
    WriteDocument(folder.Path() / "A.kml", "new");
    ::umask(previous);
    EXPECT_EQ(fs::status(folder.Path() / "A.kml").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

// A run killed while it wrote leaves its temporary file; the next write of that name
// removes it. A temporary file of a writer that still runs, and files of other names, stay.
TEST(WriteDocument, RemovesTheTemporaryFilesOfAKilledRun) {
    TempFolder folder;
    const pid_t killed = ::fork();
    if (killed == 0)
        ::_exit(0);
    ::waitpid(killed, nullptr, 0);
    const std::string dead = std::to_string(killed);
    const std::string living = std::to_string(::getppid());
    const std::string kept[] = {".A.kml." + living + "-abcdefgh.tmp",
                                ".B.kml." + dead + "-abcdefgh.tmp", ".A.kml.x-abcdefgh.tmp",
                                "A.kml." + dead + "-abcdefgh.tmp"};
    folder.Write(".A.kml." + dead + "-abcdefgh.tmp", "cut");
    for (const std::string& name : kept)
        folder.Write(name, "other");
    WriteDocument(folder.Path() / "A.kml", "whole");
    EXPECT_EQ(folder.Read("A.kml"), "whole");
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
    EXPECT_FALSE(fs::exists(folder.Path() / (".A.kml." + dead + "-abcdefgh.tmp")));
}

TEST(WriteDocument, TheFailureInTheOperatorsWordsNamesTheFileAndTheReason) {
    const struct {
        int systemError;
        const char* reason;
    } cases[] = {
        {ENOSPC, "нет места на диске"},    {EDQUOT, "превышена дисковая квота"},
        {EROFS, "диск только для чтения"}, {EACCES, "нет доступа"},
        {EISDIR, "на этом месте папка"},   {ENOENT, "папка не существует"},
    };
    for (const auto& c : cases) {
        const DocumentWriteError error(DocumentWriteStep::Write, "/data/A.kml",
                                       std::strerror(c.systemError), c.systemError);
        EXPECT_EQ(RussianWriteFailure(error),
                  std::string("Не удалось сохранить /data/A.kml: ") + c.reason);
        EXPECT_EQ(error.what(),
                  std::string("Cannot write /data/A.kml: ") + std::strerror(c.systemError));
    }
}

TEST(WriteDocument, AFullDiskIsNamedAndTheEarlierDocumentKept) {
    FullDisk full;
    if (full.Unavailable())
        GTEST_SKIP() << *full.Unavailable();
    const fs::path target = full.WriteBeforeFull("A.nc", "earlier");
    try {
        WriteDocument(target, std::string(1 << 20, 'n'));
        ADD_FAILURE() << "written on a full disk";
    } catch (const DocumentWriteError& error) {
        EXPECT_EQ(error.SystemError(), ENOSPC);
        EXPECT_EQ(RussianWriteFailure(error),
                  "Не удалось сохранить " + target.string() + ": нет места на диске");
    }
    EXPECT_EQ(ReadFileBytes(target), "earlier");
}

} // namespace
} // namespace vkt
