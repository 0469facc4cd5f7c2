/*
 * Filters archive entries by launch day and launch hour, and parses the list of hours. Both
 * conditions must hold, and an empty set of hours switches the second one off.
 */
#include "archive/climate_selection.h"

#include "archive/archive_scan.h"

#include <algorithm>
#include <charconv>

namespace vkt {

bool Selected(const ArchiveEntry& entry, const ClimateSelection& selection) {
    if (!LaunchedWithin(entry.launch, selection.fromDay, selection.toDay))
        return false;
    if (selection.hours.empty())
        return true;
    return entry.launch && entry.launch->hour && selection.hours.count(*entry.launch->hour) > 0;
}

std::vector<ArchiveEntry> SelectedEntries(std::vector<ArchiveEntry> entries,
                                          const ClimateSelection& selection) {
    std::erase_if(entries,
                  [&selection](const ArchiveEntry& entry) { return !Selected(entry, selection); });
    return entries;
}

std::optional<std::set<int>> LaunchHoursOfText(std::string_view text) {
    std::set<int> hours;
    while (true) {
        const auto comma = text.find(',');
        // Without a comma the count is npos, which takes the rest of the text.
        const std::string_view item = text.substr(0, comma);
        int hour = -1;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), hour);
        // "7" and "07" both give 7. "11," is refused for its empty last item, "007" for its length
        // and "-1" for its range.
        if (item.empty() || item.size() > 2 || error != std::errc() ||
            end != item.data() + item.size() || hour < 0 || hour > 23)
            return std::nullopt;
        hours.insert(hour);
        if (comma == std::string_view::npos)
            return hours;
        text.remove_prefix(comma + 1);
    }
}

} // namespace vkt
