// The lines of a flight's text files as the pages "Первичный" and "Вторичный" list them.
// A page keeps a bounded number of lines of a bounded length, so that a file of millions
// of empty lines or of one endless line shows its head and costs little memory; its last
// line then says how many more lines the file held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace vkt {

// More lines than any flight's level table or message; a file with more is no flight's.
inline constexpr std::size_t MaxTextPageLines = 20000;
// Bytes kept of one line (a list box shows far fewer).
inline constexpr std::size_t MaxTextPageLineBytes = 1024;

// "… и ещё строк: N", the last line of a page whose file held N lines more.
std::string MoreLinesLine(std::uint64_t more);

// The head of a text file: its lines, undecoded, and how many lines followed them.
struct TextPage {
    std::vector<std::string> lines;
    std::uint64_t linesLeftOut = 0;
};

// The lines of a text file as list-box lines; a final line end adds no line. At most
// maxLines lines, each cut to MaxTextPageLineBytes. Throws InOutError when the file
// cannot be read or holds more than maxBytes (TooLargeFileMessage).
TextPage ReadTextPage(const std::filesystem::path& file, std::size_t maxLines = MaxTextPageLines,
                      std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

} // namespace vkt
