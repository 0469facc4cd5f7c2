#include "commands/tab_pages.h"

#include <initializer_list>

namespace vkt {

std::string_view TabPageName(TabPage page) {
    switch (page) {
    case TabPage::tsPrimary:
        return "tsPrimary";
    case TabPage::tsTemp:
        return "tsTemp";
    case TabPage::tsWind:
        return "tsWind";
    case TabPage::tsTLM:
        return "tsTLM";
    case TabPage::tsCRD:
        return "tsCRD";
    case TabPage::tsXY:
        return "tsXY";
    case TabPage::tsZ:
        return "tsZ";
    case TabPage::tsTD:
        return "tsTD";
    case TabPage::tsSec:
        return "tsSec";
    case TabPage::ts3D:
        return "ts3D";
    }
    return {};
}

std::vector<TabPage> TabVisibility::ShownPages() const {
    std::vector<TabPage> pages;
    for (TabPage page : AllTabPages)
        if (Shown(page))
            pages.push_back(page);
    return pages;
}

std::optional<TabPage> TabVisibility::FirstShown() const {
    for (TabPage page : AllTabPages)
        if (Shown(page))
            return page;
    return std::nullopt;
}

TabVisibility VisibleTabs(const TabContents& contents) {
    const auto anyPoints = [&](std::initializer_list<SeriesName> series) {
        for (SeriesName name : series)
            if (contents.pointCount(name) > 0)
                return true;
        return false;
    };
    TabVisibility tabs;
    tabs.Set(TabPage::tsPrimary, contents.primaryLines);
    tabs.Set(TabPage::tsTemp, anyPoints({"T1", "T2"}));
    tabs.Set(TabPage::tsWind, anyPoints({"V1", "V2"}));
    tabs.Set(TabPage::tsTLM, anyPoints({"tlmT1", "rT1", "tlmT2"}));
    // Tt2 alone does not show the page.
    tabs.Set(TabPage::tsTD, anyPoints({"Tr", "Tt1", "Tu"}));
    tabs.Set(TabPage::tsCRD, anyPoints({"ZSeries", "rZ1", "Z2"}));
    tabs.Set(TabPage::tsXY, anyPoints({"XY", "rXY1"}));
    tabs.Set(TabPage::ts3D, tabs.Shown(TabPage::tsXY));
    tabs.Set(TabPage::tsZ, anyPoints({"VAscSeries", "rVa1"}));
    tabs.Set(TabPage::tsSec, contents.secondaryLines);
    return tabs;
}

} // namespace vkt
