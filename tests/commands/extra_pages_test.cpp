#include "commands/extra_pages.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

std::optional<Sounding> SoundingOf(int levels) {
    if (levels < 0)
        return std::nullopt;
    Sounding sounding;
    for (int i = 0; i < levels; ++i)
        sounding.levels.push_back({1000.0 - 100 * i, 100.0 * i, 10.0 - 6 * i, {}, {}, {}, {}});
    return sounding;
}

TEST(ExtraPages, DiagramWithAnySoundingComparisonWithBoth) {
    struct Case {
        int primaryLevels; // -1: no sounding
        int secondaryLevels;
        std::vector<ExtraPage> shown;
    };
    using E = ExtraPage;
    const Case cases[] = {{-1, -1, {}},
                          {0, -1, {}}, // a flight whose levels all failed has no diagram
                          {5, -1, {E::tsDiagram}},
                          {-1, 3, {E::tsDiagram}},
                          {5, 0, {E::tsDiagram}},
                          {5, 3, {E::tsDiagram, E::tsCompare}}};
    for (const Case& c : cases) {
        FlightAnalyses analyses;
        analyses.primarySounding = SoundingOf(c.primaryLevels);
        analyses.secondarySounding = SoundingOf(c.secondaryLevels);
        EXPECT_EQ(ShownExtraPages(analyses), c.shown)
            << c.primaryLevels << " and " << c.secondaryLevels;
    }
    EXPECT_EQ(ExtraPageName(ExtraPage::tsDiagram), "tsDiagram");
    EXPECT_EQ(ExtraPageName(ExtraPage::tsCompare), "tsCompare");
}

} // namespace
} // namespace vkt
