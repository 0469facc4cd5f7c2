#include "export/document_file.h"

#include "store/system_reason.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace vkt {

namespace {

[[noreturn]] void Fail(DocumentWriteStep step, const std::filesystem::path& target,
                       const std::string& what) {
    const int systemError = errno;
    throw DocumentWriteError(step, target, what + std::strerror(systemError), systemError);
}

// ".A1234.kml.": every temporary file of the target starts so.
std::string HiddenPrefix(const std::filesystem::path& target) {
    std::string prefix(1, '.');
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

// ".A1234.kml.<pid>-<suffix>.tmp": hidden, tied to its document by name and to the
// process writing it by its id.
std::string HiddenName(const std::filesystem::path& target, std::string_view suffix) {
    std::string name = HiddenPrefix(target);
    name += std::to_string(::getpid());
    name += '-';
    name += suffix;
    name += ".tmp";
    return name;
}

// The process that wrote a temporary file of the target, when the name is one.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(".tmp"))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc{} || end == name.data() || *end != '-' || pid <= 0)
        return std::nullopt;
    return pid;
}

// Removes the temporary files of the target whose writer no longer runs: a run killed
// while it wrote leaves its temporary file behind, and the next write of the name
// clears it. A file of a writer still running is its own.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return; // creating the temporary file names the reason
    const std::string prefix = HiddenPrefix(target);
    while (const dirent* entry = ::readdir(directory)) {
        const std::optional<pid_t> writer = WriterOf(entry->d_name, prefix);
        if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

// A temporary file beside the target; removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) : target_(target) {
        std::random_device seed;
        std::mt19937 random(seed());
        static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            std::string suffix(8, ' ');
            for (char& c : suffix)
                c = Letters[letter(random)];
            path_ = target.parent_path() / HiddenName(target, suffix);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0)
            Fail(DocumentWriteStep::CreateTemporary, target_,
                 "cannot create a temporary file in its folder: ");
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            ::unlink(path_.c_str());
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written == 0)
                errno = ENOSPC;
            if (written <= 0)
                Fail(DocumentWriteStep::Write, target_, "");
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // The document must be on the disk before its name is: otherwise a crash right
    // after the rename could leave an empty document under the target's name.
    void Flush() {
        if (::fsync(fd_) != 0)
            Fail(DocumentWriteStep::Write, target_, "");
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            Fail(DocumentWriteStep::Write, target_, "");
    }

    void KeepPermissionsOfTarget() const {
        struct stat existing {};
        if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::chmod(path_.c_str(), existing.st_mode & 07777); // a nicety: the rename matters
    }

    void RenameOverTarget() {
        if (::rename(path_.c_str(), target_.c_str()) != 0)
            Fail(DocumentWriteStep::Replace, target_, "");
        renamed_ = true;
    }

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    int fd_ = -1;
    bool renamed_ = false;
};

} // namespace

DocumentWriteError::DocumentWriteError(DocumentWriteStep step, const std::filesystem::path& target,
                                       const std::string& reason, int systemError)
    : std::runtime_error("Cannot write " + target.string() + ": " + reason), step_(step),
      target_(target), reason_(reason), systemError_(systemError) {}

void WriteDocument(const std::filesystem::path& target, std::string_view bytes) {
    RemoveStaleTemporaries(target);
    TemporaryFile temporary(target);
    temporary.Write(bytes);
    temporary.Flush();
    temporary.KeepPermissionsOfTarget();
    temporary.RenameOverTarget();
}

std::string RussianWriteFailure(const DocumentWriteError& error) {
    const std::string reason =
        error.SystemError() != 0 ? RussianSystemReason(error.SystemError()) : error.Reason();
    return "Не удалось сохранить " + error.Target().string() + ": " + reason;
}

} // namespace vkt
