#include "export/document_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace vkt {

namespace {

std::string Reason() {
    return std::strerror(errno);
}

[[noreturn]] void Fail(DocumentWriteStep step, const std::filesystem::path& target,
                       const std::string& what) {
    throw DocumentWriteError(step, "Cannot write " + target.string() + ": " + what);
}

// ".A1234.kml.<suffix>.tmp": hidden, and tied to its document by name.
std::string HiddenName(const std::filesystem::path& target, std::string_view suffix) {
    std::string name(1, '.');
    name += target.filename().string();
    name += '.';
    name += suffix;
    name += ".tmp";
    return name;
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
                 "cannot create a temporary file in its folder: " + Reason());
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
            if (written <= 0)
                Fail(DocumentWriteStep::Write, target_, Reason());
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // The document must be on the disk before its name is: otherwise a crash right
    // after the rename could leave an empty document under the target's name.
    void Flush() {
        if (::fsync(fd_) != 0)
            Fail(DocumentWriteStep::Write, target_, Reason());
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            Fail(DocumentWriteStep::Write, target_, Reason());
    }

    void KeepPermissionsOfTarget() const {
        struct stat existing {};
        if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::chmod(path_.c_str(), existing.st_mode & 07777); // a nicety: the rename matters
    }

    void RenameOverTarget() {
        if (::rename(path_.c_str(), target_.c_str()) != 0)
            Fail(DocumentWriteStep::Replace, target_, Reason());
        renamed_ = true;
    }

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    int fd_ = -1;
    bool renamed_ = false;
};

} // namespace

void WriteDocument(const std::filesystem::path& target, std::string_view bytes) {
    TemporaryFile temporary(target);
    temporary.Write(bytes);
    temporary.Flush();
    temporary.KeepPermissionsOfTarget();
    temporary.RenameOverTarget();
}

} // namespace vkt
