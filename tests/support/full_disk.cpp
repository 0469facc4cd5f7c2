/*
 * Mounts a 256 KB tmpfs on a temporary folder and uses up its space with a filler file. Room for a
 * file is made by removing the filler, which is written again afterwards.
 */
#include "full_disk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vkt {

namespace {

constexpr const char* Filler = "filler";

} // namespace

FullDisk::FullDisk() {
    if (::mount("tmpfs", folder_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0) {
        unavailable_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
        return;
    }
    Fill();
}

FullDisk::~FullDisk() {
    // Only a mount that succeeded is undone, before folder_ is destroyed.
    if (!unavailable_)
        ::umount2(folder_.Path().c_str(), MNT_DETACH);
}

std::filesystem::path FullDisk::WriteBeforeFull(const std::string& name, const std::string& bytes) {
    std::filesystem::remove(Path() / Filler);
    const std::filesystem::path file = folder_.Write(name, bytes);
    Fill();
    return file;
}

void FullDisk::Fill() {
    const int fd = ::open((Path() / Filler).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0)
        ;
    // Single bytes take up whatever a whole block left over.
    while (fd >= 0 && ::write(fd, block.data(), 1) > 0)
        ;
    if (fd >= 0)
        ::close(fd);
}

} // namespace vkt
