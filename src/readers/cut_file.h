// A text level file that stops inside a line: it was not written to its end (a copy cut
// short, a full disk), and its last level may be missing or incomplete, though the
// flight looks as if it ended early.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vkt {

// Whether the file's last line holds text but no line end. Blanks and the DOS end-of-file
// mark (0x1A) after the last line end are no text; an empty or unreadable file is not cut.
bool EndsInsideALine(const std::filesystem::path& file);

// The warning shown for a cut text level file, naming it (its name without folder); none
// when the file ends with its last line's end.
std::optional<std::string> CutFileWarning(const std::filesystem::path& file);

// The warning for a level file that stops where (a place: "посреди строки").
std::string CutFileText(const std::filesystem::path& file, std::string_view where);

} // namespace vkt
