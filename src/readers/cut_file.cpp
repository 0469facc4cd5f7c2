#include "readers/cut_file.h"

#include "store/errors.h"
#include "store/regular_file.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace vkt {

namespace {

constexpr off_t TailBytes = 4096; // enough to hold the last line of a level table
constexpr char DosEndOfFile = '\x1a';

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool IsNoText(char c) {
    return c == ' ' || c == '\t' || c == DosEndOfFile;
}

} // namespace

// Only a regular file is looked at (OpenRegularFile): a FIFO under a level file's name is
// never waited on.
bool EndsInsideALine(const std::filesystem::path& file) {
    int fd = -1;
    try {
        fd = OpenRegularFile(file);
    } catch (const InOutError&) {
        return false; // the reader names it
    }
    if (fd < 0)
        return false;
    struct stat status {};
    std::string tail;
    if (::fstat(fd, &status) == 0 && status.st_size > 0) {
        const off_t length = std::min<off_t>(status.st_size, TailBytes);
        tail.resize(static_cast<std::size_t>(length));
        if (::pread(fd, tail.data(), tail.size(), status.st_size - length) != length)
            tail.clear();
    }
    ::close(fd);
    if (tail.empty())
        return false;
    const auto lastLineEnd = std::find_if(tail.rbegin(), tail.rend(), IsLineEnd);
    return !std::all_of(tail.rbegin(), lastLineEnd, IsNoText);
}

std::string CutFileText(const std::filesystem::path& file, std::string_view where) {
    return "Файл " + file.filename().string() + " обрывается " + std::string(where) +
           ": он записан не до конца, последний уровень может быть потерян или неполон";
}

std::optional<std::string> CutFileWarning(const std::filesystem::path& file) {
    if (!EndsInsideALine(file))
        return std::nullopt;
    return CutFileText(file, "посреди строки");
}

} // namespace vkt
