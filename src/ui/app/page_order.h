// The order of the window's tabs: the ten pages in their order, with the two pages of
// the sounding analysis (the diagram and the comparison) after "Температура и
// Влажность".
#pragma once

#include "commands/extra_pages.h"
#include "commands/tab_pages.h"

#include <optional>

namespace vkt {

inline constexpr int FirstExtraTab = static_cast<int>(TabPage::tsTemp) + 1;

constexpr int TabIndexOf(TabPage page) {
    const int index = static_cast<int>(page);
    return index < FirstExtraTab ? index : index + static_cast<int>(AllExtraPages.size());
}

constexpr int TabIndexOf(ExtraPage page) {
    return FirstExtraTab + static_cast<int>(page);
}

// The session's page of a tab; none for the pages of the analysis.
std::optional<TabPage> SessionPageOfTab(int index);
std::optional<ExtraPage> ExtraPageOfTab(int index);

} // namespace vkt
