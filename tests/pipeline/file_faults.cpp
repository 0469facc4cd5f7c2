#include "file_faults.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <set>
#include <unistd.h>

namespace vkt::pipeline {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t EveryLengthUpTo = 400;
constexpr std::size_t SpreadLengths = 200;
constexpr std::size_t LongLineSize = 10 * 1024 * 1024;
constexpr uid_t Nobody = 65534;

} // namespace

std::vector<std::size_t> TruncationLengths(std::string_view bytes) {
    std::set<std::size_t> lengths;
    if (bytes.size() <= EveryLengthUpTo) {
        for (std::size_t n = 0; n < bytes.size(); ++n)
            lengths.insert(n);
    } else {
        for (std::size_t at = 0; (at = bytes.find('\n', at)) != std::string_view::npos; ++at)
            for (std::size_t n : {at - 2, at - 1, at, at + 1})
                if (n < bytes.size())
                    lengths.insert(n);
        for (std::size_t i = 0; i < SpreadLengths; ++i)
            lengths.insert(i * bytes.size() / SpreadLengths);
    }
    return {lengths.begin(), lengths.end()};
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

std::string LongSingleLine(std::string_view bytes) {
    std::string unit(bytes.empty() ? std::string_view(" ") : bytes);
    std::replace(unit.begin(), unit.end(), '\r', ' ');
    std::replace(unit.begin(), unit.end(), '\n', ' ');
    std::string line;
    line.reserve(LongLineSize + unit.size());
    while (line.size() < LongLineSize)
        line += unit;
    return line;
}

ReplacedFile::ReplacedFile(const ScratchArchive& archive, const std::string& file,
                           std::string_view bytes)
    : path_(archive / file), original_(ReadFileBytes(path_)) {
    WriteFileBytes(path_, bytes);
}

ReplacedFile::~ReplacedFile() {
    WriteFileBytes(path_, original_);
}

const char* Describe(Unusable fault) {
    switch (fault) {
    case Unusable::NoReadPermission:
        return "without read permission";
    case Unusable::FolderInItsPlace:
        return "a folder in its place";
    case Unusable::VanishesAfterLookup:
        return "deleted after its look-up";
    }
    return "?";
}

UnusableFile::UnusableFile(const ScratchArchive& archive, const std::string& file, Unusable fault,
                           bool chosenInDialog)
    : path_(archive / file), original_(ReadFileBytes(path_)), fault_(fault),
      chosen_(chosenInDialog) {
    if (fault_ == Unusable::NoReadPermission) {
        fs::permissions(path_, fs::perms::none);
    } else if (fault_ == Unusable::FolderInItsPlace) {
        fs::remove(path_);
        fs::create_directory(path_);
    }
}

UnusableFile::~UnusableFile() {
    std::error_code ec;
    if (fault_ == Unusable::FolderInItsPlace)
        fs::remove_all(path_, ec);
    if (fault_ == Unusable::NoReadPermission)
        fs::permissions(path_,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        ec);
    else
        WriteFileBytes(path_, original_);
}

AnswerHook UnusableFile::Hook() const {
    if (fault_ != Unusable::VanishesAfterLookup)
        return {};
    return [path = path_, chosen = chosen_](const fs::path& answered) {
        if (!chosen || answered == path) {
            std::error_code ec;
            fs::remove(path, ec);
        }
    };
}

WithoutRootPrivileges::WithoutRootPrivileges() {
    if (::geteuid() != 0)
        return;
    if (::setegid(Nobody) != 0 || ::seteuid(Nobody) != 0) {
        unavailable_ =
            std::string("running as root and cannot drop privileges: ") + std::strerror(errno);
        [[maybe_unused]] const int restored = ::setegid(0);
        return;
    }
    dropped_ = true;
}

WithoutRootPrivileges::~WithoutRootPrivileges() {
    if (dropped_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
        std::abort(); // the rest of the tests would run as another user
}

void RemoveFilesAddedSince(const ScratchArchive& archive, const FolderContents& before) {
    std::vector<fs::path> added;
    for (const auto& entry : fs::recursive_directory_iterator(archive.Root()))
        if (!entry.is_directory() &&
            !before.contains(fs::relative(entry.path(), archive.Root()).generic_string()))
            added.push_back(entry.path());
    for (const fs::path& file : added)
        fs::remove(file);
}

} // namespace vkt::pipeline
