// The reports put their tables under a header line; readers pass over the lines before it.
#pragma once

#include "store/text_stream.h"

#include <string>
#include <string_view>

namespace vkt {

// Reads lines up to and including the first that contains wanted, which is left in
// line; false when the file ends first.
inline bool SkipPastLineContaining(TextStream& text, std::string_view wanted, std::string& line) {
    while (!text.AtEnd()) {
        text.ReadTextLine(line);
        if (line.find(wanted) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace vkt
