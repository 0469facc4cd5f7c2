/*
 * Inverts TabIndexOf by searching the page lists, so both directions agree; an index that matches
 * no listed page gives nullopt.
 */
#include "ui/app/page_order.h"

namespace vkt {

std::optional<TabPage> SessionPageOfTab(int index) {
    for (TabPage page : AllTabPages)
        if (TabIndexOf(page) == index)
            return page;
    return std::nullopt;
}

std::optional<ExtraPage> ExtraPageOfTab(int index) {
    for (ExtraPage page : AllExtraPages)
        if (TabIndexOf(page) == index)
            return page;
    return std::nullopt;
}

} // namespace vkt
