// The groups of a message text: runs of characters between blanks, line ends and "=",
// each with its line and column; a "=" that ends a part is a group of its own.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vkt {

struct MessageGroup {
    std::string_view text;
    std::size_t offset = 0; // in the message text
    int line = 0;
    int column = 0;
};

std::vector<MessageGroup> SplitMessageGroups(std::string_view text);

} // namespace vkt
