// Names and look-ups of a flight's files. A flight's files share one base name and
// differ by extension; the file the operator chose names the flight, every other file is
// found in the same folder by its derived name, without regard to letter case (the
// archive comes from Windows ground systems with mixed-case extensions). Names are UTF-8;
// "characters" count code points, so a Cyrillic letter is never cut in two.
#pragma once

#include "store/file_kind.h"
#include "store/sounding_store.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

// The station file beside a flight: its main file name with this extension.
inline constexpr std::string_view StationInfoExtension = ".info";

// The extension of a bare name, from its last "." on (".TAE03"); empty without ".".
std::string_view ExtensionOf(std::string_view name);

// The name with its extension (from the last "." on) replaced: ("A.TAE03", ".tu") gives
// "A.tu"; a name without "." gets the extension appended.
std::string ReplaceExtension(std::string_view name, std::string_view extension);

// The КН-04 text beside a level file: ".KN04" beside a ".TAE03", ".KN4" beside the others
// (the name's extension as given, upper-case for the rule to hold).
std::string KnTextName(std::string_view levelName);

// The first n characters (code points) of a UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t n);

// The text with its last character (code point) replaced: ("A0011231", "?") gives "A001123?".
std::string WithLastCharacterReplaced(std::string_view text, std::string_view by);

// Whether a name matches a file mask with "*" (any run) and "?" (one character);
// ASCII letters compare without regard to case.
bool MatchesMask(std::string_view name, std::string_view mask);

// Whether a file name is an АВК-М level file: "KN*.*" or "*.KN", as its dialog offers them.
bool IsKnLevelFileName(std::string_view name);

// The file kind a flight named on the viewer's command line is opened with: its
// extension's kind (".TAE03" МАРЛ and Вектор, ".RAW" and ".RAWDATA" RAW, ".TU" and ".CRD"
// TU and CRD), a ".TAE3" file with the remembered kind when that is МАРЛ and Вектор, else
// АВК-АП. Extensions compare without regard to letter case.
FileKind FileKindOfFlight(const std::filesystem::path& flight, FileKind remembered);

// A raw-profile file of a processed-level flight: its extension, and whether it is in the
// prof format (else the RAW format).
struct ProfileCandidate {
    std::string_view extension;
    bool profFormat;
};

// The raw-profile files of a flight of the kind, in the order the load looks for them:
// АВК-АП ".RAWDATA"; every other kind ".prof.1", ".prof", then ".RAW".
std::span<const ProfileCandidate> RawProfileCandidates(FileKind kind);

// The file (not a folder) of that name in the folder, compared without regard to ASCII
// letter case; the exact spelling is preferred when several files differ only by case.
std::optional<std::filesystem::path> FindFlightFile(const std::filesystem::path& folder,
                                                    std::string_view name);

// The station file (".info") of the primary flight in its folder, found as FindFlightFile
// finds files; none without one.
std::optional<std::filesystem::path> PrimaryStationFile(const SoundingStore& store);

// The folder, with each component that does not exist as spelled replaced by an existing
// one that differs only by letter case; the path as given when there is none.
std::filesystem::path ResolveFolderCase(const std::filesystem::path& folder);

// The folder with one trailing "/", as the dialogs and DataFolder hold it.
std::string FolderWithSeparator(const std::filesystem::path& folder);

} // namespace vkt
