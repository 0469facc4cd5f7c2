#include "flights/flight_files.h"

#include "store/code_page.h"
#include "store/misc_lib.h"

#include <array>
#include <system_error>

namespace vkt {

namespace fs = std::filesystem;

std::string_view ExtensionOf(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
    const auto dot = name.rfind('.');
    std::string result(name.substr(0, dot));
    result += extension;
    return result;
}

std::string KnTextName(std::string_view levelName) {
    return ReplaceExtension(levelName, ExtensionOf(levelName) == ".TAE03" ? ".KN04" : ".KN4");
}

std::span<const ProfileCandidate> RawProfileCandidates(FileKind kind) {
    static constexpr std::array<ProfileCandidate, 1> AvkApProfile{{{".RAWDATA", false}}};
    static constexpr std::array<ProfileCandidate, 3> MarlVektorProfiles{
        {{".prof.1", true}, {".prof", true}, {".RAW", false}}};
    if (kind == FileKind::AvkAp)
        return AvkApProfile;
    return MarlVektorProfiles;
}

namespace {

// Length in bytes of the UTF-8 character that starts at text[at].
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && IsUtf8ContinuationByte(text[end]))
        ++end;
    return end - at;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return UpperAscii(a) == UpperAscii(b);
}

bool MatchFrom(std::string_view name, std::string_view mask) {
    while (!mask.empty()) {
        if (mask.front() == '*') {
            mask.remove_prefix(1);
            for (std::size_t at = 0;; at += CharacterLength(name, at)) {
                if (MatchFrom(name.substr(at), mask))
                    return true;
                if (at >= name.size())
                    return false;
            }
        }
        if (name.empty())
            return false;
        if (mask.front() == '?') {
            name.remove_prefix(CharacterLength(name, 0));
            mask.remove_prefix(1);
            continue;
        }
        if (UpperAscii(name.substr(0, 1)) != UpperAscii(mask.substr(0, 1)))
            return false;
        name.remove_prefix(1);
        mask.remove_prefix(1);
    }
    return name.empty();
}

// The entry of that name in the folder, without regard to case; folders too when asked.
std::optional<fs::path> FindEntry(const fs::path& folder, std::string_view name, bool folders) {
    std::error_code ec;
    const fs::path exact = folder / fs::path(std::string(name));
    if (fs::is_directory(exact, ec) == folders && fs::exists(exact, ec))
        return exact;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!EqualIgnoringAsciiCase(entry, name) || it->is_directory(ec) != folders)
            continue;
        if (!found || entry < found->filename().string())
            found = it->path();
    }
    return found;
}

} // namespace

std::string FirstCharacters(std::string_view text, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t count = 0; count < n && at < text.size(); ++count)
        at += CharacterLength(text, at);
    return std::string(text.substr(0, at));
}

std::string WithLastCharacterReplaced(std::string_view text, std::string_view by) {
    if (text.empty())
        return std::string(text);
    std::size_t last = text.size() - 1;
    while (last > 0 && IsUtf8ContinuationByte(text[last]))
        --last;
    return std::string(text.substr(0, last)) + std::string(by);
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    return MatchFrom(name, mask);
}

bool IsKnLevelFileName(std::string_view name) {
    return MatchesMask(name, "KN*.*") || MatchesMask(name, "*.KN");
}

FileKind FileKindOfFlight(const fs::path& flight, FileKind remembered) {
    const std::string extension = UpperAscii(flight.extension().string());
    if (extension == ".TAE03")
        return FileKind::MarlVektor;
    if (extension == ".RAW" || extension == ".RAWDATA")
        return FileKind::Raw;
    if (extension == ".TU" || extension == ".CRD")
        return FileKind::TuCrd;
    return remembered == FileKind::MarlVektor ? FileKind::MarlVektor : FileKind::AvkAp;
}

std::optional<fs::path> FindFlightFile(const fs::path& folder, std::string_view name) {
    return FindEntry(folder, name, false);
}

std::optional<fs::path> PrimaryStationFile(const SoundingStore& store) {
    return FindFlightFile(store.DataFolder,
                          ReplaceExtension(store.PrimaryFileName, StationInfoExtension));
}

fs::path ResolveFolderCase(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return folder;
    fs::path resolved = folder.root_path();
    for (const fs::path& part : folder.relative_path()) {
        if (part.empty())
            continue;
        const auto entry =
            FindEntry(resolved.empty() ? fs::path(".") : resolved, part.string(), true);
        if (!entry)
            return folder;
        resolved /= entry->filename();
    }
    return resolved;
}

std::string FolderWithSeparator(const fs::path& folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace vkt
