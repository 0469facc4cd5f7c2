#include "temp/message_groups.h"

namespace vkt {

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

std::vector<MessageGroup> SplitMessageGroups(std::string_view text) {
    std::vector<MessageGroup> groups;
    groups.reserve(text.size() / 6 + 1); // five figures and a blank
    int line = 0;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    const auto add = [&](std::size_t start, std::size_t end) {
        groups.push_back(
            {text.substr(start, end - start), start, line, static_cast<int>(start - lineStart)});
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = ++i;
        } else if (IsSeparator(c)) {
            ++i;
        } else if (c == '=') {
            add(i, i + 1);
            ++i;
        } else {
            const std::size_t start = i;
            while (i < text.size() && !IsSeparator(text[i]) && text[i] != '=')
                ++i;
            add(start, i);
        }
    }
    return groups;
}

} // namespace vkt
