/*
 * Checks which paths the store agrees to open for reading. A table of special files is made one by
 * one on disk and each must be refused with a message naming the path, while regular files and
 * links to them are read as usual. Further tests cover the size limit and the error number left
 * for a missing file.
 */
#include "store/errors.h"
#include "store/regular_file.h"
#include "store/text_stream.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vkt {
namespace {

namespace fs = std::filesystem;

// A read that waits for ever ends the test program: a hang is a failure, not a stall.
class Watchdog {
public:
    // SIGALRM ends the process by default after 20 seconds. The destructor cancels the alarm, so
    // it can't strike a later test.
    Watchdog() { ::alarm(20); }
    ~Watchdog() { ::alarm(0); }
};

struct SpecialFile {
    const char* what;
    // Returns void because the ASSERT macros used in the makers leave the function with a plain
    // return.
    void (*make)(const fs::path& file);
};

const SpecialFile SpecialFiles[] = {
    {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    {"folder", [](const fs::path& f) { fs::create_directory(f); }},
    {"link to a FIFO",
     [](const fs::path& f) {
         ASSERT_EQ(::mkfifo((f.string() + ".fifo").c_str(), 0600), 0);
         fs::create_symlink(f.string() + ".fifo", f);
     }},
    {"link into /proc", [](const fs::path& f) { fs::create_symlink("/proc/self/status", f); }},
    {"link into /sys",
     [](const fs::path& f) { fs::create_symlink("/sys/kernel/uevent_seqnum", f); }},
    {"link to a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
};

TEST(RegularFile, EverythingButARegularFileIsNamedAndNeverWaitedOn) {
    const Watchdog watchdog;
    for (const SpecialFile& special : SpecialFiles) {
        // A new folder for each case lets all of them use the same file name.
        TempFolder folder;
        const fs::path file = folder.Path() / "20090101-0000.KN04";
        special.make(file);
        // With an error code, exists() reports a failure through it instead of throwing. It
        // follows the link, so a link whose target is absent is skipped.
        std::error_code missing;
        if (fs::is_symlink(file) && !fs::exists(file, missing))
            continue; // a kernel tree this machine does not mount
        try {
            TextStream text(file);
            ADD_FAILURE() << special.what << " was opened";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.what(), file.string() + " не обычный файл") << special.what;
        }
    }
}

TEST(RegularFile, RegularFilesAndLinksToThemAreRead) {
    TempFolder folder;
    const fs::path file = folder.Write("A.info", "StationIndex:\t27612\r\n");
    fs::create_symlink(file, folder.Path() / "B.info");
    for (const fs::path& name : {file, folder.Path() / "B.info"}) {
        TextStream text(name);
        EXPECT_EQ(text.ReadTextLine(), "StationIndex:\t27612") << name;
    }
}

TEST(RegularFile, AFileLargerThanItsFormatIsRefusedWithItsSize) {
    TempFolder folder;
    const fs::path file = folder.Write("A.info", std::string(1001, 'x'));
    // The limit is inclusive: 1001 bytes pass a limit of 1001 and are refused at 1000.
    EXPECT_NO_THROW(TextStream(file, 1001));
    try {
        TextStream text(file, 1000);
        ADD_FAILURE() << "a file over the limit was opened";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.what(), file.string() + " слишком велик: 1001 байт");
    }
}

TEST(RegularFile, AMissingFileIsNotOpenedWithTheSystemsReason) {
    TempFolder folder;
    // Cleared first, so the ENOENT below can't be left over from an earlier call.
    errno = 0;
    EXPECT_EQ(OpenRegularFile(folder.Path() / "none"), -1);
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
} // namespace vkt
