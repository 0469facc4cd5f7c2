#include "commands/tab_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vkt {
namespace {

struct VisibilityCase {
    std::set<std::string> seriesWithPoints;
    bool primaryLines;
    bool secondaryLines;
    std::vector<TabPage> shown;
};

class TabVisibilityTest : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(TabVisibilityTest, ShowsExactlyThePagesWithData) {
    const VisibilityCase& c = GetParam();
    const TabContents contents{
        [&](SeriesName name) { return c.seriesWithPoints.count(std::string(name.Text())) ? 3 : 0; },
        c.primaryLines, c.secondaryLines};
    EXPECT_EQ(VisibleTabs(contents).ShownPages(), c.shown);
}

using P = TabPage;
INSTANTIATE_TEST_SUITE_P(
    Table, TabVisibilityTest,
    ::testing::Values(VisibilityCase{{}, false, false, {}},
                      VisibilityCase{{}, true, true, {P::tsPrimary, P::tsSec}},
                      VisibilityCase{{"T2"}, false, false, {P::tsTemp}},
                      VisibilityCase{{"U1", "D1", "tlmU1", "rU1", "R2"}, false, false, {}},
                      VisibilityCase{{"V2"}, false, false, {P::tsWind}},
                      VisibilityCase{{"tlmT2"}, false, false, {P::tsTLM}},
                      VisibilityCase{{"rT1"}, false, false, {P::tsTLM}},
                      VisibilityCase{{"Tt2"}, false, false, {}},
                      VisibilityCase{{"Tu"}, false, false, {P::tsTD}},
                      VisibilityCase{{"Z2"}, false, false, {P::tsCRD}},
                      VisibilityCase{{"ZSeries"}, false, false, {P::tsCRD}},
                      VisibilityCase{{"XYSeries2"}, false, false, {}},
                      VisibilityCase{{"rXY1"}, false, false, {P::tsXY, P::ts3D}},
                      VisibilityCase{{"VAscSeries"}, false, false, {P::tsZ}},
                      VisibilityCase{{"T1", "V1", "tlmT1", "rZ1", "XY", "rVa1", "Tr"},
                                     true,
                                     true,
                                     {P::tsPrimary, P::tsTemp, P::tsWind, P::tsTLM, P::tsCRD,
                                      P::tsXY, P::tsZ, P::tsTD, P::tsSec, P::ts3D}}));

TEST(TabVisibility, FirstShownFollowsPageOrder) {
    TabVisibility tabs;
    EXPECT_FALSE(tabs.FirstShown());
    tabs.Set(TabPage::ts3D, true);
    tabs.Set(TabPage::tsWind, true);
    EXPECT_EQ(tabs.FirstShown(), TabPage::tsWind);
}

} // namespace
} // namespace vkt
