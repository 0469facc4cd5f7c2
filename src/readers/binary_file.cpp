#include "readers/binary_file.h"

#include "store/errors.h"
#include "store/regular_file.h"

#include <cerrno>
#include <unistd.h>

namespace vkt {

BinaryFile::BinaryFile(const std::filesystem::path& file) {
    try {
        fd_ = OpenRegularFile(file);
    } catch (const InOutError&) {
        fd_ = -1; // read as a file that cannot be opened: never waited on
    }
}

void BinaryFile::RefuseLargerThan(const std::filesystem::path& file,
                                  std::uintmax_t maxBytes) const {
    vkt::RefuseLargerThan(fd_, file, maxBytes);
}

BinaryFile::~BinaryFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::ptrdiff_t BinaryFile::Read(void* buffer, std::size_t size) {
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd_, p + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::ptrdiff_t>(done);
}

} // namespace vkt
