// Fields cut out of fixed-column report lines. Positions count from 1, as the ground
// systems' table layouts give them; a field beyond the end of the line is shorter or empty.
#pragma once

#include <cstddef>
#include <string_view>

namespace vkt {

// Characters first to last (inclusive, from 1) of line, clipped to the line.
inline std::string_view Columns(std::string_view line, int first, int last) {
    const auto from = static_cast<std::size_t>(first - 1);
    if (first < 1 || last < first || from >= line.size())
        return {};
    return line.substr(from, static_cast<std::size_t>(last - first + 1));
}

// The character at position (from 1), or '\0' beyond the line.
inline char CharAt(std::string_view line, int position) {
    const auto at = static_cast<std::size_t>(position - 1);
    return position >= 1 && at < line.size() ? line[at] : '\0';
}

// The ground systems write "/" into a field whose value they do not have.
inline bool IsSlashed(std::string_view field) {
    return field.find('/') != std::string_view::npos;
}

} // namespace vkt
