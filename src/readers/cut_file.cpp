#include "readers/cut_file.h"

#include <algorithm>
#include <fstream>

namespace vkt {

namespace {

constexpr std::streamoff TailBytes = 4096; // enough to hold the last line of a level table
constexpr char DosEndOfFile = '\x1a';

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool IsNoText(char c) {
    return c == ' ' || c == '\t' || c == DosEndOfFile;
}

} // namespace

bool EndsInsideALine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return false;
    const std::streamoff length = std::min(size, TailBytes);
    std::string tail(static_cast<std::size_t>(length), '\0');
    in.seekg(size - length);
    if (!in.read(tail.data(), length))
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
