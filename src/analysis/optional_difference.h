// The difference of two quantities either of which may be missing.
#pragma once

#include <optional>

namespace vkt {

// a - b, or nothing when a or b is missing.
inline std::optional<double> DifferenceOf(std::optional<double> a, std::optional<double> b) {
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

} // namespace vkt
