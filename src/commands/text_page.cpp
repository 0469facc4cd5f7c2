#include "commands/text_page.h"

#include "store/text_stream.h"

namespace vkt {

std::string MoreLinesLine(std::uint64_t more) {
    return "… и ещё строк: " + std::to_string(more);
}

TextPage ReadTextPage(const std::filesystem::path& file, std::size_t maxLines,
                      std::uintmax_t maxBytes) {
    TextStream text(file, maxBytes);
    TextPage page;
    std::string line;
    while (page.lines.size() < maxLines && !text.AtEnd()) {
        text.ReadTextLine(line);
        page.lines.emplace_back(line.substr(0, MaxTextPageLineBytes));
    }
    page.linesLeftOut = text.SkipCountingLines();
    return page;
}

} // namespace vkt
