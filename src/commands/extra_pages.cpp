#include "commands/extra_pages.h"

namespace vkt {

std::string_view ExtraPageName(ExtraPage page) {
    switch (page) {
    case ExtraPage::tsDiagram:
        return "tsDiagram";
    case ExtraPage::tsCompare:
        return "tsCompare";
    }
    return {};
}

bool ExtraPageShown(ExtraPage page, const FlightAnalyses& analyses) {
    const bool primary = HasLevels(analyses.primarySounding);
    const bool secondary = HasLevels(analyses.secondarySounding);
    switch (page) {
    case ExtraPage::tsDiagram:
        return primary || secondary;
    case ExtraPage::tsCompare:
        return primary && secondary;
    }
    return false;
}

std::vector<ExtraPage> ShownExtraPages(const FlightAnalyses& analyses) {
    std::vector<ExtraPage> pages;
    for (ExtraPage page : AllExtraPages)
        if (ExtraPageShown(page, analyses))
            pages.push_back(page);
    return pages;
}

} // namespace vkt
