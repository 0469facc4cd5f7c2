#include "charts/series_catalogue.h"
#include "ui/chart_widget.h"
#include "ui/day_time_ticker.h"
#include "ui/track_view_3d.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vkt {
namespace {

class ChartWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        catalogue.CreateChartSeries();
    }

    // The plottable drawing a series, found by its title among the chart's plottables.
    static QCPAbstractPlottable* PlottableOf(ChartWidget& chart, const ChartSeries& series) {
        for (int i = 0; i < chart.plottableCount(); ++i) {
            QCPAbstractPlottable* plottable = chart.plottable(i);
            if (plottable->name() == QString::fromStdString(series.Title()) &&
                !(qobject_cast<QCPGraph*>(plottable) && series.Kind() == SeriesKind::ErrorBars))
                return plottable;
        }
        return nullptr;
    }

    SeriesCatalogue catalogue;
};

struct KindCase {
    const char* series;
    const char* plottableClass;
    int graphLineStyle; // -1 when not a graph
};

TEST_F(ChartWidgetTest, EachSeriesKindGetsThePlottableThatKeepsItsPointOrder) {
    const KindCase cases[] = {
        {"T1", "QCPCurve", -1},                     // insertion order: a profile as measured
        {"rawTH", "QCPGraph", QCPGraph::lsNone},    // markers alone: their order does not show
        {"rXY1", "QCPCurve", -1},                   // a track that may loop back
        {"rT1", "QCPGraph", QCPGraph::lsLine},      // fast line sorted by x
        {"SRSeries", "QCPGraph", QCPGraph::lsNone}, // points sorted by x
        {"Tr", "QCPGraph", QCPGraph::lsStepLeft},   // stairs
        {"rawTHsig1", "QCPErrorBars", -1},          // tolerance bars
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.series);
        ChartSeries& series = catalogue.SeriesNamed(c.series);
        ChartWidget chart(catalogue, series.Chart());
        chart.Sync();
        QCPAbstractPlottable* plottable = PlottableOf(chart, series);
        ASSERT_NE(plottable, nullptr);
        EXPECT_STREQ(plottable->metaObject()->className(), c.plottableClass);
        if (c.graphLineStyle >= 0)
            EXPECT_EQ(static_cast<QCPGraph*>(plottable)->lineStyle(), c.graphLineStyle);
        EXPECT_EQ(plottable->keyAxis(), chart.AxisOf(series.HorizontalAxis()));
        EXPECT_EQ(plottable->valueAxis(), chart.AxisOf(series.VerticalAxis()));
    }
}

TEST_F(ChartWidgetTest, InsertionOrderIsDrawnAsAddedAndSortedSeriesAscending) {
    ChartSeries& track = catalogue.Series("rXY1"); // a trajectory that loops back
    for (double x : {0.0, 2.0, 1.0, -1.0})
        track.AddXY(x, x * x);
    ChartSeries& telemetry = catalogue.Series("rT1");
    for (double t : {3.0, 1.0, 2.0})
        telemetry.AddXY(t, 10 * t);
    ChartWidget xy(catalogue, ChartId::ChrtXY);
    ChartWidget tlm(catalogue, ChartId::ChrtTLM);
    xy.Sync();
    tlm.Sync();

    auto* curve = qobject_cast<QCPCurve*>(PlottableOf(xy, track));
    ASSERT_NE(curve, nullptr);
    std::vector<double> keys;
    for (const QCPCurveData& point : *curve->data())
        keys.push_back(point.key);
    EXPECT_EQ(keys, (std::vector<double>{0, 2, 1, -1}));

    auto* graph = qobject_cast<QCPGraph*>(PlottableOf(tlm, telemetry));
    ASSERT_NE(graph, nullptr);
    std::vector<double> times;
    for (const QCPGraphData& point : *graph->data())
        times.push_back(point.key);
    EXPECT_EQ(times, (std::vector<double>{1, 2, 3}));
}

TEST_F(ChartWidgetTest, NullPointsBreakTheLineOnlyWhereTheSeriesSaysSo) {
    ChartSeries& gapped = catalogue.Series("dTH"); // gaps at null points
    ChartSeries& plain = catalogue.Series("T1");   // a null point is just not drawn
    for (ChartSeries* series : {&gapped, &plain}) {
        series->AddXY(1, 0.1);
        series->AddNull(0, 0.2);
        series->AddXY(2, 0.3);
    }
    ChartWidget sig(catalogue, ChartId::ChrtSigTemp);
    ChartWidget temp(catalogue, ChartId::ChrtTemp);
    sig.Sync();
    temp.Sync();
    EXPECT_EQ(sig.PlottedPoints("dTH"), 3);
    EXPECT_EQ(temp.PlottedPoints("T1"), 2);
    auto* curve = qobject_cast<QCPCurve*>(PlottableOf(sig, gapped));
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(std::isnan((curve->data()->constBegin() + 1)->value));
}

TEST_F(ChartWidgetTest, RedrawsOnlyWhenASeriesOfItsChartChanged) {
    ChartWidget chart(catalogue, ChartId::ChrtWind);
    EXPECT_TRUE(chart.Sync()); // first drawing
    EXPECT_FALSE(chart.Sync());
    catalogue.Series("T1").AddXY(1, 1); // another chart
    EXPECT_FALSE(chart.Sync());
    catalogue.Series("V1").AddXY(5, 1);
    EXPECT_TRUE(chart.Sync());
    EXPECT_EQ(chart.PlottedPoints("V1"), 1);
    catalogue.ClearPrimarySeries();
    EXPECT_TRUE(chart.Sync());
    EXPECT_EQ(chart.PlottedPoints("V1"), 0);
}

TEST_F(ChartWidgetTest, FixedAxisEndsHoldWhateverTheDataAndFreeEndsFollowIt) {
    catalogue.Series("dTH").AddXY(-7, 1); // beyond the fixed -2 to 2
    catalogue.Series("dTH").AddXY(7, 3);
    catalogue.Series("dVxy").AddXY(-25, 1); // top axis: maximum fixed at 10
    catalogue.Series("dVxy").AddXY(-20, 2);
    ChartWidget sig(catalogue, ChartId::ChrtSigTemp);
    ChartWidget wind(catalogue, ChartId::chrtSigWind);
    sig.Sync();
    wind.Sync();
    EXPECT_DOUBLE_EQ(sig.xAxis->range().lower, -2);
    EXPECT_DOUBLE_EQ(sig.xAxis->range().upper, 2);
    EXPECT_DOUBLE_EQ(wind.xAxis2->range().upper, 10);
    EXPECT_LE(wind.xAxis2->range().lower, -25);
    EXPECT_GE(sig.yAxis->range().upper, 3); // automatic height axis
}

TEST_F(ChartWidgetTest, AZoomedAxisKeepsItsRangeUntilTheZoomIsUndone) {
    ChartSeries& telemetry = catalogue.Series("rT1");
    for (double t : {0.0, 5.0, 10.0})
        telemetry.AddXY(t, t);
    ChartWidget chart(catalogue, ChartId::ChrtTLM);
    chart.resize(500, 300);
    chart.show();
    chart.Sync();
    chart.xAxis->setRange(2, 4); // the operator's zoom
    chart.resize(640, 400);
    telemetry.AddXY(20, 1);
    chart.Sync();
    EXPECT_EQ(chart.xAxis->range(), QCPRange(2, 4));
    EXPECT_GE(chart.yAxis->range().upper, 10); // an axis not zoomed follows the data
    chart.UndoZoom();
    EXPECT_TRUE(chart.xAxis->range().contains(20));
    EXPECT_TRUE(chart.xAxis->range().contains(0));
}

TEST_F(ChartWidgetTest, CoordinateChartCarriesHeightAndElevationOnTwoOwnAxes) {
    catalogue.Series("ZSeries").AddXY(10, 1.5);
    catalogue.Series("ElSeries").AddXY(10, 30);
    catalogue.Series("SRSeries").AddXY(10, 4);
    ChartWidget crd(catalogue, ChartId::ChrtCRD);
    crd.Sync();
    QCPAxis* z = crd.AxisOf(AxisId::Custom0);
    QCPAxis* el = crd.AxisOf(AxisId::Custom1);
    for (QCPAxis* custom : {z, el}) {
        EXPECT_NE(custom, crd.yAxis);
        EXPECT_NE(custom, crd.yAxis2);
        EXPECT_FALSE(custom->grid()->visible());
    }
    EXPECT_NE(z, el);
    EXPECT_EQ(z->axisType(), QCPAxis::atLeft);
    EXPECT_EQ(el->axisType(), QCPAxis::atRight);
    EXPECT_EQ(PlottableOf(crd, catalogue.Series("ZSeries"))->valueAxis(), z);
    EXPECT_EQ(PlottableOf(crd, catalogue.Series("ElSeries"))->valueAxis(), el);
    EXPECT_TRUE(z->range().contains(1.5));
    EXPECT_TRUE(el->range().contains(30));
    EXPECT_EQ(z->label(), QStringLiteral("Z, km"));
}

TEST_F(ChartWidgetTest, LabelledAndOwnColouredPointsAreDecorated) {
    ChartSeries& t1 = catalogue.Series("T1");
    t1.AddXY(15, 0.1);
    t1.AddXY(12, 0.3, "?!", colours::Maroon);
    t1.AddXY(11, 0.5);
    ChartWidget chart(catalogue, ChartId::ChrtTemp);
    chart.Sync();
    EXPECT_EQ(chart.PlottedPoints("T1"), 3);
    EXPECT_EQ(chart.DecoratedPoints("T1"), 1);
}

TEST(DayTimeTickerTest, LabelsATimeOfDayWithoutLeadingZeros) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "12:0:0"},
        {10.0 / 86400, "0:0:10"},
        {(3600.0 * 9 + 65) / 86400, "9:1:5"},
        {1.0 + 0.25, "6:0:0"}, // the date part is not shown
    };
    for (const auto& [day, text] : cases)
        EXPECT_EQ(DayTimeTicker::Label(day), QString::fromLatin1(text)) << day;
}

TEST(RoundTicksTest, CoversTheRangeWithRoundSteps) {
    EXPECT_EQ(RoundTicks(0, 10, 5), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(RoundTicks(-0.3, 0.3, 3), (std::vector<double>{-0.2, 0, 0.2}));
    EXPECT_TRUE(RoundTicks(1, 1, 5).empty());
}

// A small sounding on every chart: profiles, telemetry, radar, track, periods.
void FillEveryChart(SeriesCatalogue& catalogue) {
    for (int i = 0; i < 200; ++i) {
        const double t = i * 2.0, h = t * 0.005, wave = std::sin(i * 0.1);
        const auto add = [&](const char* name, double x, double y) {
            catalogue.SeriesNamed(name).AddXY(x, y);
        };
        add("rawTH", 15 - 6.5 * h + wave, h);
        add("T1", 15 - 6.5 * h, h);
        add("dTH", wave, h);
        add("dUH", 5 * wave, h);
        add("V1", 10 + 5 * wave, h);
        add("D1", 250 + 20 * wave, h);
        add("dVH", 2 * wave, h);
        add("dDH", 5 * wave, h);
        add("dfx", wave, h);
        add("dVxy", 4 * wave, h);
        add("rT1", t, 15 - 6.5 * h);
        add("tlmU1", t, 80 - 10 * h);
        add("rD1", t, 0.01 * t);
        add("rZ1", t, h);
        add("rE1", t, 30 + wave);
        add("rA1", t, 110 + wave);
        add("rXY1", 0.008 * t, -0.003 * t * wave);
        add("rVa1", t, 5 + wave);
        add("Tr", (36000 + t) / 86400, 1000 + 10 * wave);
        catalogue.Series("p3D").AddXYZ(0.008 * t, h, -0.003 * t);
    }
}

TEST_F(ChartWidgetTest, EveryChartWithDataDrawsMoreThanItsEmptyPanel) {
    for (const ChartDefinition& definition : catalogue.Charts()) {
        SCOPED_TRACE(definition.name);
        catalogue.ClearPrimarySeries();
        std::unique_ptr<QWidget> view;
        std::function<void()> sync;
        if (definition.id == ChartId::Chrt3D) {
            auto* track = new TrackView3D(catalogue);
            sync = [track] { track->Sync(); };
            view.reset(track);
        } else {
            auto* chart = new ChartWidget(catalogue, definition.id);
            sync = [chart] { chart->Sync(); };
            view.reset(chart);
        }
        view->resize(definition.stripWidth > 0 ? definition.stripWidth : 700, 500);
        sync();
        const QImage empty = view->grab().toImage();
        FillEveryChart(catalogue);
        sync();
        const QImage drawn = view->grab().toImage();
        EXPECT_GT(test::DifferentPixels(empty, drawn), 300);
    }
}

TEST_F(ChartWidgetTest, DraggingRotatesTheTrackAndDoubleClickIsReported) {
    TrackView3D view(catalogue);
    view.resize(400, 400);
    std::vector<ChartId> doubleClicks;
    QObject::connect(&view, &TrackView3D::DoubleClicked,
                     [&doubleClicks](ChartId chart) { doubleClicks.push_back(chart); });
    const double azimuth = view.Azimuth();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(160, 100), QPointF(160, 100), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(160, 100), QPointF(160, 100),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(160, 100), QPointF(160, 100),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QApplication::sendEvent(&view, &move);
    QApplication::sendEvent(&view, &release);
    EXPECT_NE(view.Azimuth(), azimuth);
    QApplication::sendEvent(&view, &twice);
    EXPECT_EQ(doubleClicks, std::vector<ChartId>{ChartId::Chrt3D});
}

} // namespace
} // namespace vkt
