/*
 * Builds the explanation shown when a reader has something to report about a file. An empty file
 * is told by its size alone; any other is opened again as text, and its first line with text is
 * quoted after the caller's phrase.
 */
#include "readers/file_finding.h"

#include "store/code_page.h"
#include "store/misc_lib.h"
#include "store/text_stream.h"

#include <exception>
#include <system_error>

namespace vkt {

namespace {

constexpr std::size_t ShownCharacters = 80;
constexpr int LinesLookedAt = 50;

// The first of the first lines that holds more than blanks, as the file holds it.
std::string FirstTextLine(const std::filesystem::path& file) {
    try {
        TextStream text(file);
        std::string line;
        for (int i = 0; i < LinesLookedAt && !text.AtEnd(); ++i) {
            text.ReadTextLine(line);
            if (!Trim(line).empty())
                return std::string(Trim(line));
        }
    } catch (const std::exception&) {
    }
    // A file that cannot be opened or read also ends here, so the caller's phrase still gets
    // shown, without a quotation.
    return {};
}

} // namespace

FileFinding FirstLineFinding(const std::filesystem::path& file, std::string_view missing,
                             FileCodePage codePage) {
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) == 0 && !ec)
        return {file, "файл пуст"};
    const std::string line = FirstTextLine(file);
    if (line.empty())
        return {file, std::string(missing)};
    // Cut before decoding: both code pages use one byte per character, whereas a cut in UTF-8
    // could split a Cyrillic letter.
    const std::string shown = line.substr(0, ShownCharacters);
    const std::string decoded =
        codePage == FileCodePage::Cp866 ? Cp866ToUtf8(shown) : Cp1251ToUtf8(shown);
    return {file, std::string(missing) + ", первая строка: «" + decoded +
                      (line.size() > ShownCharacters ? "…»" : "»")};
}

} // namespace vkt
