// The ten tab pages of the main window, in page order, and the rule that shows a
// page's tab exactly when the page has something to show.
#pragma once

#include "charts/series_name.h"

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vkt {

enum class TabPage { tsPrimary, tsTemp, tsWind, tsTLM, tsCRD, tsXY, tsZ, tsTD, tsSec, ts3D };

inline constexpr std::array<TabPage, 10> AllTabPages{
    TabPage::tsPrimary, TabPage::tsTemp, TabPage::tsWind, TabPage::tsTLM, TabPage::tsCRD,
    TabPage::tsXY,      TabPage::tsZ,    TabPage::tsTD,   TabPage::tsSec, TabPage::ts3D};

// The component name: "tsPrimary", "ts3D" ...
std::string_view TabPageName(TabPage page);

class TabVisibility {
public:
    bool Shown(TabPage page) const { return shown_[static_cast<std::size_t>(page)]; }
    void Set(TabPage page, bool shown) { shown_[static_cast<std::size_t>(page)] = shown; }
    std::vector<TabPage> ShownPages() const; // in page order
    // The first shown page in page order, if any.
    std::optional<TabPage> FirstShown() const;

private:
    std::bitset<AllTabPages.size()> shown_;
};

// What the rule looks at: the number of points of a series and whether the two list
// boxes hold lines.
struct TabContents {
    std::function<int(SeriesName series)> pointCount;
    bool primaryLines = false;
    bool secondaryLines = false;
};

TabVisibility VisibleTabs(const TabContents& contents);

} // namespace vkt
