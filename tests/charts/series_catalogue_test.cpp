#include "charts/series_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vkt {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

std::vector<std::string> Names(const std::vector<const ChartSeries*>& series) {
    std::vector<std::string> out;
    for (const auto* s : series)
        out.push_back(s->Name());
    return out;
}

std::vector<std::string> NamesOfSet(const SeriesCatalogue& c, SeriesSet set) {
    std::vector<std::string> out;
    for (const auto* s : c.AllSeries())
        if (s->Set() == set)
            out.push_back(s->Name());
    return out;
}

class Catalogue : public testing::Test {
protected:
    Catalogue() { catalogue.CreateChartSeries(); }

    void FillAll() {
        for (auto* s : catalogue.AllSeries())
            s->AddXY(1, 2);
    }

    SeriesCatalogue catalogue;
    const SeriesCatalogue& constCatalogue = catalogue;
};

TEST(CatalogueLifecycle, RunTimeSeriesExistOnlyBetweenCreateAndFree) {
    SeriesCatalogue c;
    EXPECT_NO_THROW(c.Series("rawTH"));
    EXPECT_THROW(c.Series("T1"), std::out_of_range);
    EXPECT_EQ(c.FindSeries("tlmT1"), nullptr);
    EXPECT_EQ(c.AllSeries().size(), 22u);

    c.CreateChartSeries();
    EXPECT_EQ(c.AllSeries().size(), 22u + 33u);
    auto* t1 = &c.Series("T1");
    c.CreateChartSeries(); // a second call must not replace or duplicate the series
    EXPECT_EQ(&c.Series("T1"), t1);
    EXPECT_EQ(c.AllSeries().size(), 55u);

    c.Series("rawTH").AddXY(1, 1);
    c.FreeChartSeries();
    EXPECT_THROW(c.Series("T1"), std::out_of_range);
    EXPECT_EQ(c.Series("rawTH").Count(), 1);
    EXPECT_EQ(c.AllSeries().size(), 22u);
}

TEST_F(Catalogue, UnknownNameThrows) {
    EXPECT_THROW(catalogue.SeriesNamed("T3"), std::out_of_range);
    EXPECT_THROW(constCatalogue.SeriesNamed(""), std::out_of_range);
}

TEST_F(Catalogue, TheNamesOfTheSeriesAreTheCataloguesOrder) {
    const std::vector<const ChartSeries*> all = constCatalogue.AllSeries();
    ASSERT_EQ(all.size(), SeriesNames.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->Name(), SeriesNames[i]);
        EXPECT_EQ(&constCatalogue.SeriesNamed(SeriesNames[i]), all[i]) << SeriesNames[i];
        EXPECT_EQ(all[i]->Origin() == SeriesOrigin::DesignTime, i < DesignTimeSeriesCount)
            << SeriesNames[i];
    }
    constexpr SeriesName profile("T1");
    static_assert(profile.Text() == "T1" && !profile.IsDesignTime());
    EXPECT_EQ(&constCatalogue.Series(profile), all[profile.Index()]);
}

TEST_F(Catalogue, SeriesAreFoundByKeyNotByTitle) {
    // tlmT1 carries the title "T1" like the temperature profile; they are distinct.
    struct Case {
        const char* profile;
        const char* telemetry;
    };
    for (const auto& c :
         {Case{"T1", "tlmT1"}, Case{"U1", "tlmU1"}, Case{"T2", "tlmT2"}, Case{"U2", "tlmU2"}}) {
        auto& profile = catalogue.SeriesNamed(c.profile);
        auto& telemetry = catalogue.SeriesNamed(c.telemetry);
        ASSERT_NE(&profile, &telemetry) << c.telemetry;
        EXPECT_EQ(telemetry.Title(), profile.Title());
        telemetry.AddXY(10, 20);
        EXPECT_EQ(profile.Count(), 0) << c.profile;
        profile.AddXY(1, 2);
        telemetry.Clear();
        EXPECT_EQ(profile.Count(), 1) << c.profile;
    }
    EXPECT_EQ(catalogue.Series("SRSeries").Title(), "R1");
    EXPECT_EQ(catalogue.Series("p3D2").Title(), "XYZ2");
}

TEST_F(Catalogue, SetsHoldExactlyTheirMembers) {
    EXPECT_THAT(
        NamesOfSet(catalogue, SeriesSet::Primary),
        UnorderedElementsAreArray(
            {"T1",        "Ts1",       "U1",       "Us1",      "D1",       "Ds1",     "V1",
             "Vs1",       "tlmT1",     "tlmU1",    "XY",       "rT1",      "rU1",     "rD1",
             "rZ1",       "rA1",       "rE1",      "rXY1",     "rVa1",     "Tr",      "Tt1",
             "Tu",        "Tt2",       "rawTH",    "rawUH",    "rawDH",    "rawVH",   "rawTHsig1",
             "rawTHsig2", "rawTHtrop", "dTH",      "dUH",      "dDH",      "dVH",     "dVxy",
             "dfx",       "dfy",       "SRSeries", "AzSeries", "ElSeries", "ZSeries", "VAscSeries",
             "p3D"}));
    EXPECT_THAT(NamesOfSet(catalogue, SeriesSet::Secondary),
                UnorderedElementsAreArray({"T2", "U2", "D2", "V2", "tlmT2", "tlmU2", "Z2", "R2",
                                           "A2", "E2", "XYSeries2", "p3D2"}));
}

TEST_F(Catalogue, ClearingOneSetKeepsTheOther) {
    FillAll();
    catalogue.ClearPrimarySeries();
    for (const auto* s : constCatalogue.AllSeries())
        EXPECT_EQ(s->Count(), s->Set() == SeriesSet::Primary ? 0 : 1) << s->Name();

    FillAll();
    catalogue.ClearSecondarySeries();
    for (const auto* s : constCatalogue.AllSeries())
        EXPECT_EQ(s->Count(), s->Set() == SeriesSet::Secondary ? 0 : 1) << s->Name();
}

TEST_F(Catalogue, ClearingAnEmptySetChangesNothing) {
    std::vector<std::uint64_t> before;
    for (const auto* s : constCatalogue.AllSeries())
        before.push_back(s->Revision());
    catalogue.ClearPrimarySeries();
    catalogue.ClearSecondarySeries();
    std::vector<std::uint64_t> after;
    for (const auto* s : constCatalogue.AllSeries())
        after.push_back(s->Revision());
    EXPECT_EQ(before, after);
}

TEST_F(Catalogue, ClearingKeepsLooksAndAxes) {
    auto& trop = catalogue.Series("rawTHtrop");
    trop.SetColour(colours::Purple);
    catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom).SetFixedRange(-50, 30);
    catalogue.ClearPrimarySeries();
    EXPECT_EQ(trop.SeriesColour(), colours::Purple);
    EXPECT_FALSE(constCatalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom).Automatic());
}

TEST_F(Catalogue, ChartsDrawDesignTimeSeriesFirstThenRunTimeInAttachOrder) {
    EXPECT_THAT(Names(constCatalogue.SeriesOfChart(ChartId::ChrtTemp)),
                ElementsAre("rawTH", "rawTHsig1", "rawTHsig2", "rawTHtrop", "rawUH", "T1", "Ts1",
                            "U1", "Us1", "T2", "U2"));
    EXPECT_THAT(Names(constCatalogue.SeriesOfChart(ChartId::ChrtCRD)),
                ElementsAre("SRSeries", "AzSeries", "ElSeries", "ZSeries", "rD1", "rZ1", "rA1",
                            "rE1", "Z2", "R2", "A2", "E2"));
    EXPECT_THAT(Names(constCatalogue.SeriesOfChart(ChartId::ChrtTLM)),
                ElementsAre("tlmT1", "tlmU1", "rT1", "rU1", "tlmT2", "tlmU2"));
    EXPECT_THAT(Names(constCatalogue.SeriesOfChart(ChartId::Chrt3D)), ElementsAre("p3D", "p3D2"));
}

TEST_F(Catalogue, ChartsAreInTheirIdOrder) {
    const auto& charts = constCatalogue.Charts();
    ASSERT_EQ(charts.size(), static_cast<std::size_t>(ChartCount));
    for (int i = 0; i < ChartCount; ++i)
        EXPECT_EQ(charts[static_cast<std::size_t>(i)].id, static_cast<ChartId>(i));
    EXPECT_EQ(constCatalogue.Chart(ChartId::chrtSigWind).name, "chrtSigWind");
}

// Every series must be drawable on its chart: each axis it uses exists and is shown.
TEST_F(Catalogue, EverySeriesUsesVisibleAxesOfItsChart) {
    for (const auto* s : constCatalogue.AllSeries()) {
        const auto& chart = constCatalogue.Chart(s->Chart());
        EXPECT_TRUE(chart.Axis(s->HorizontalAxis()).visible) << s->Name();
        EXPECT_TRUE(chart.Axis(s->VerticalAxis()).visible) << s->Name();
        if (s->Kind() == SeriesKind::Line3D) {
            EXPECT_TRUE(chart.view3D) << s->Name();
            EXPECT_TRUE(chart.Axis(AxisId::Depth).visible) << s->Name();
        }
    }
}

// What the window draws follows from the kind: markers only for points, no markers for
// fast lines, stairs and 3D lines.
TEST_F(Catalogue, KindsAgreeWithMarkersAndLines) {
    for (const auto* s : constCatalogue.AllSeries()) {
        const auto& look = s->Look();
        const bool markers = look.marker.shape != MarkerShape::None;
        switch (look.kind) {
        case SeriesKind::Points:
            EXPECT_TRUE(markers) << s->Name();
            EXPECT_EQ(look.line.style, LineStyle::None) << s->Name();
            break;
        case SeriesKind::LineWithMarkers:
            EXPECT_TRUE(markers) << s->Name();
            EXPECT_NE(look.line.style, LineStyle::None) << s->Name();
            break;
        case SeriesKind::FastLine:
        case SeriesKind::Stairs:
        case SeriesKind::Line3D:
        case SeriesKind::Line:
            EXPECT_FALSE(markers) << s->Name();
            EXPECT_NE(look.line.style, LineStyle::None) << s->Name();
            break;
        case SeriesKind::ErrorBars:
            EXPECT_GT(look.errorBar.penWidth, 0) << s->Name();
            break;
        }
        EXPECT_FALSE(look.valueMarks) << s->Name();
    }
}

TEST_F(Catalogue, OnlyTheTrajectoryAndTracksAreInTheLegend) {
    std::set<std::string> inLegend;
    for (const auto* s : constCatalogue.AllSeries())
        if (s->Look().inLegend)
            inLegend.insert(s->Name());
    EXPECT_EQ(inLegend, (std::set<std::string>{"XYSeries2", "p3D", "p3D2"}));
    for (const auto& chart : constCatalogue.Charts())
        EXPECT_EQ(chart.legend.visible, chart.id == ChartId::ChrtXY || chart.id == ChartId::Chrt3D)
            << chart.name;
}

TEST_F(Catalogue, OnlyCoordinatesChartHasCustomAxes) {
    for (const auto& chart : constCatalogue.Charts()) {
        const bool crd = chart.id == ChartId::ChrtCRD;
        EXPECT_EQ(chart.Axis(AxisId::Custom0).visible, crd) << chart.name;
        EXPECT_EQ(chart.Axis(AxisId::Custom1).visible, crd) << chart.name;
        EXPECT_EQ(chart.Axis(AxisId::Depth).visible, chart.id == ChartId::Chrt3D) << chart.name;
    }
    const auto& crd = constCatalogue.Chart(ChartId::ChrtCRD);
    EXPECT_EQ(crd.Axis(AxisId::Custom0).title, "Z, km");
    EXPECT_EQ(crd.Axis(AxisId::Custom0).side, AxisSide::Opposite);
    EXPECT_EQ(crd.Axis(AxisId::Custom1).title, "El,°");
    EXPECT_EQ(crd.Axis(AxisId::Custom1).titleAngle, 270);
}

TEST_F(Catalogue, FixedRangesOfTheCheckStrips) {
    struct Case {
        ChartId chart;
        AxisId axis;
        std::optional<double> minimum, maximum;
    };
    for (const auto& c : {Case{ChartId::ChrtSigTemp, AxisId::Bottom, -2, 2},
                          Case{ChartId::ChrtSigTemp, AxisId::Top, -15, 15},
                          Case{ChartId::chrtSigDV, AxisId::Bottom, -5, 5},
                          Case{ChartId::chrtSigDV, AxisId::Top, -10, 10},
                          Case{ChartId::chrtSigWind, AxisId::Top, std::nullopt, 10},
                          Case{ChartId::ChrtZ, AxisId::Left, 0, 15},
                          Case{ChartId::ChrtTemp, AxisId::Bottom, std::nullopt, std::nullopt}}) {
        const auto& axis = constCatalogue.Chart(c.chart).Axis(c.axis);
        EXPECT_EQ(axis.fixedMinimum, c.minimum) << constCatalogue.Chart(c.chart).name;
        EXPECT_EQ(axis.fixedMaximum, c.maximum) << constCatalogue.Chart(c.chart).name;
    }
}

} // namespace
} // namespace vkt
