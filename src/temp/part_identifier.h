// The identifier of a КН-04 part (TTAA, TTBB, TTCC, TTDD) as people type it: in Latin
// letters, in their Cyrillic look-alikes (ТТАА on a Russian keyboard), in lower case, or
// glued to the group that follows (TTAA61001).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vkt {

struct PartIdentifier {
    char part = 'A';        // 'A' to 'D'
    std::size_t length = 0; // bytes of the identifier at the start of the group
    bool cyrillic = false;  // a Cyrillic look-alike letter
    bool lowerCase = false; // a lower-case letter
    // Why the identifier is not as the code writes it ("русские буквы, ..."); empty when it is.
    std::string Irregularity(std::string_view group) const;
};

// None when the group does not start with a part identifier.
std::optional<PartIdentifier> ReadPartIdentifier(std::string_view group);

} // namespace vkt
