// A binary file opened read-only (and shareable) for sequential reads; closed when the
// object goes out of scope, on every way out of a reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace vkt {

class BinaryFile {
public:
    // Check IsOpen: a binary reader reports an unopenable file by its result, not by
    // an error. A file that is not a regular file (OpenRegularFile) is not opened either.
    explicit BinaryFile(const std::filesystem::path& file);
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Throws InOutError naming the file and its size when the open file holds more than
    // maxBytes (RefuseLargerThan).
    void RefuseLargerThan(const std::filesystem::path& file, std::uintmax_t maxBytes) const;
    // Reads until size bytes arrived or the file ended; the number of bytes read, or -1
    // when the file cannot be read.
    std::ptrdiff_t Read(void* buffer, std::size_t size);

private:
    int fd_ = -1;
};

} // namespace vkt
