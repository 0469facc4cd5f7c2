#include "store/regular_file.h"

#include "store/errors.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace vkt {

namespace {

// The folders of the kernel's own files: a link that leads into one of them is not
// followed (its files never end, or wait for an event).
bool InKernelTree(std::string_view path) {
    for (const std::string_view tree : {"/proc", "/sys", "/dev"})
        if (path.starts_with(tree) && (path.size() == tree.size() || path[tree.size()] == '/'))
            return true;
    return false;
}

// Whether a link on the way to the file leads into a kernel tree that the path as
// given does not name.
bool LinkLeadsIntoKernelTree(const std::filesystem::path& file) {
    char resolved[PATH_MAX];
    if (!::realpath(file.c_str(), resolved))
        return false; // the open names the reason
    std::error_code unknown;
    const std::filesystem::path given = std::filesystem::absolute(file, unknown).lexically_normal();
    return InKernelTree(resolved) && !InKernelTree(given.string());
}

// The file systems of the kernel's own files, checked on the open file itself.
bool OnKernelFileSystem(int fd) {
    constexpr std::array<unsigned long, 6> KernelFileSystems = {
        0x9fa0,     // proc
        0x62656572, // sysfs
        0x64626720, // debugfs
        0x74726163, // tracefs
        0x73636673, // securityfs
        0x62656570, // configfs
    };
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0)
        return false;
    for (const unsigned long magic : KernelFileSystems)
        if (static_cast<unsigned long>(system.f_type) == magic)
            return true;
    return false;
}

[[noreturn]] void RefuseNotRegular(int fd, const std::filesystem::path& file) {
    if (fd >= 0)
        ::close(fd);
    throw InOutError(NotRegularFileMessage(file));
}

} // namespace

std::string NotRegularFileMessage(const std::filesystem::path& file) {
    return file.string() + " не обычный файл";
}

std::string TooLargeFileMessage(const std::filesystem::path& file, std::uintmax_t size) {
    return file.string() + " слишком велик: " + std::to_string(size) + " байт";
}

int OpenRegularFile(const std::filesystem::path& file) {
    if (LinkLeadsIntoKernelTree(file))
        RefuseNotRegular(-1, file);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || OnKernelFileSystem(fd))
        RefuseNotRegular(fd, file);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK); // a regular file never blocks
    return fd;
}

void RefuseLargerThan(int fd, const std::filesystem::path& file, std::uintmax_t maxBytes) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw InOutError(TooLargeFileMessage(file, static_cast<std::uintmax_t>(status.st_size)));
}

} // namespace vkt
