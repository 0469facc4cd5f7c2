#include "store/dat_file.h"

#include "store/regular_file.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vkt {

namespace {

bool ReadExactly(int fd, void* buffer, std::size_t size, off_t at) {
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, p + done, size - done, at + static_cast<off_t>(done));
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::unique_ptr<t_Dat_File> t_Dat_File::Create(const std::string& fileName) {
    std::unique_ptr<t_Dat_File> f(new t_Dat_File);
    f->FileName = fileName.substr(0, 255);
    f->fd_ = OpenRegularFile(f->FileName);
    if (f->fd_ < 0)
        throw std::runtime_error(f->FileName);
    unsigned char size[2];
    if (!ReadExactly(f->fd_, f->headerText_.data(), 15, 0) || !ReadExactly(f->fd_, size, 2, 15))
        return nullptr;
    f->RecSize = static_cast<std::uint16_t>(size[0] | (size[1] << 8));
    if (f->RecSize == 0)
        throw std::domain_error("Division by zero: record size 0 in " + f->FileName);
    const std::int32_t count = f->GetRecordCount();
    if (count > 65535)
        throw std::range_error("Range check error: " + std::to_string(count) + " records in " +
                               f->FileName);
    f->RecCount = static_cast<std::uint16_t>(count);
    f->isOpen_ = true;
    return f;
}

t_Dat_File::~t_Dat_File() {
    Close();
}

void t_Dat_File::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    isOpen_ = false;
}

std::int32_t t_Dat_File::GetRecordCount() const {
    struct stat st {};
    if (fd_ < 0 || RecSize == 0 || ::fstat(fd_, &st) != 0 || st.st_size < HeaderSize)
        return 0;
    const auto count = (st.st_size - HeaderSize) / RecSize;
    return count > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(count);
}

int t_Dat_File::ReadRecord(std::uint16_t index, void* buffer) {
    const std::int32_t count = GetRecordCount();
    RecCount = static_cast<std::uint16_t>(count > 65535 ? 65535 : count);
    if (!isOpen_ || count == 0 || index >= count)
        return -1;
    const off_t at = HeaderSize + static_cast<off_t>(index) * RecSize;
    return ReadExactly(fd_, buffer, RecSize, at) ? index : -1;
}

int t_Dat_File::ReadRecords(std::uint16_t first, int count, void* buffer) {
    const std::int32_t total = GetRecordCount();
    if (!isOpen_ || count <= 0 || first >= total)
        return 0;
    count = std::min(count, total - first);
    auto* p = static_cast<char*>(buffer);
    const std::size_t size = static_cast<std::size_t>(count) * RecSize;
    const off_t at = HeaderSize + static_cast<off_t>(first) * RecSize;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd_, p + done, size - done, at + static_cast<off_t>(done));
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<int>(done / RecSize);
}

int t_Dat_File::WriteRecord(std::uint16_t index, const void* data) {
    if (!isOpen_ || index > RecCount)
        return -1;
    const off_t at = HeaderSize + static_cast<off_t>(index) * RecSize;
    const ssize_t n = ::pwrite(fd_, data, RecSize, at);
    if (n != static_cast<ssize_t>(RecSize))
        return -1;
    if (index == RecCount)
        ++RecCount;
    Reopen();
    return isOpen_ ? index : -1;
}

int t_Dat_File::GetFileName(char* buffer, int size) const {
    if (size < 1)
        throw std::out_of_range("Range check error: buffer size " + std::to_string(size));
    const std::size_t n = std::min(FileName.size(), static_cast<std::size_t>(size - 1));
    FileName.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<int>(n) + 1;
}

void t_Dat_File::ExportText(const std::string& textFileName, const RecordWriter& writeRecord) {
    std::FILE* text = std::fopen(textFileName.c_str(), "w");
    if (!text)
        return;
    std::vector<char> buffer(RecSize);
    const std::int32_t count = GetRecordCount();
    for (std::int32_t i = 0; i < count && i <= 65535; ++i) {
        ReadRecord(static_cast<std::uint16_t>(i), buffer.data());
        writeRecord(text, i, buffer.data());
    }
    std::fclose(text);
}

void t_Dat_File::Reopen() {
    Close();
    try {
        fd_ = OpenRegularFile(FileName);
    } catch (const std::exception&) {
        fd_ = -1; // turned into something else since it was opened: it is closed
    }
    isOpen_ = fd_ >= 0;
}

} // namespace vkt
