#include "temp/part_identifier.h"

#include <array>

namespace vkt {

namespace {

struct Letter {
    std::string_view text; // UTF-8
    char latin;
    bool cyrillic;
    bool lowerCase;
};

// The letters of the identifiers and their look-alikes.
constexpr std::array<Letter, 19> Letters{{
    {"T", 'T', false, false}, {"t", 'T', false, true},  {"Т", 'T', true, false},
    {"т", 'T', true, true},   {"A", 'A', false, false}, {"a", 'A', false, true},
    {"А", 'A', true, false},  {"а", 'A', true, true},   {"B", 'B', false, false},
    {"b", 'B', false, true},  {"В", 'B', true, false},  {"C", 'C', false, false},
    {"c", 'C', false, true},  {"С", 'C', true, false},  {"с", 'C', true, true},
    {"D", 'D', false, false}, {"d", 'D', false, true},  {"Д", 'D', true, false},
    {"д", 'D', true, true},
}};

const Letter* LetterAt(std::string_view text) {
    for (const Letter& letter : Letters)
        if (text.substr(0, letter.text.size()) == letter.text)
            return &letter;
    return nullptr;
}

} // namespace

std::optional<PartIdentifier> ReadPartIdentifier(std::string_view group) {
    PartIdentifier id;
    std::array<char, 4> latin{};
    for (char& c : latin) {
        const Letter* letter = LetterAt(group.substr(id.length));
        if (!letter)
            return std::nullopt;
        c = letter->latin;
        id.length += letter->text.size();
        id.cyrillic = id.cyrillic || letter->cyrillic;
        id.lowerCase = id.lowerCase || letter->lowerCase;
    }
    if (latin[0] != 'T' || latin[1] != 'T' || latin[2] != latin[3] || latin[2] == 'T')
        return std::nullopt;
    // A glued group must begin with a figure, so that words such as "TTAAB" stay words.
    if (id.length < group.size() && !(group[id.length] >= '0' && group[id.length] <= '9'))
        return std::nullopt;
    id.part = latin[2];
    return id;
}

std::string PartIdentifier::Irregularity(std::string_view group) const {
    std::string causes;
    const auto add = [&](std::string_view cause) {
        causes += (causes.empty() ? "" : ", ") + std::string(cause);
    };
    if (cyrillic)
        add("русские буквы");
    if (lowerCase)
        add("строчные буквы");
    if (length < group.size())
        add("слит с группой " + std::string(group.substr(length)));
    return causes;
}

} // namespace vkt
