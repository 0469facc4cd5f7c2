#include "charts/series_catalogue.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/day_time_ticker.h"
#include "ui/charts/track_view_3d.h"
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

    // The plottable drawing a series.
    static QCPAbstractPlottable* PlottableOf(ChartWidget& chart, const ChartSeries& series) {
        return chart.Curve(series.Name());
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
        if (c.graphLineStyle >= 0) {
            EXPECT_EQ(static_cast<QCPGraph*>(plottable)->lineStyle(), c.graphLineStyle);
        }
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
    EXPECT_DOUBLE_EQ(sig.AxisOf(AxisId::Bottom)->range().lower, -2);
    EXPECT_DOUBLE_EQ(sig.AxisOf(AxisId::Bottom)->range().upper, 2);
    EXPECT_DOUBLE_EQ(wind.AxisOf(AxisId::Top)->range().upper, 10);
    EXPECT_LE(wind.AxisOf(AxisId::Top)->range().lower, -25);
    EXPECT_GE(sig.AxisOf(AxisId::Left)->range().upper, 3); // automatic height axis
}

TEST_F(ChartWidgetTest, AZoomedAxisKeepsItsRangeUntilTheZoomIsUndone) {
    ChartSeries& telemetry = catalogue.Series("rT1");
    for (double t : {0.0, 5.0, 10.0})
        telemetry.AddXY(t, t);
    ChartWidget chart(catalogue, ChartId::ChrtTLM);
    chart.resize(500, 300);
    chart.show();
    chart.Sync();
    chart.AxisOf(AxisId::Bottom)->setRange(2, 4); // the operator's zoom
    chart.resize(640, 400);
    telemetry.AddXY(20, 1);
    chart.Sync();
    EXPECT_EQ(chart.AxisOf(AxisId::Bottom)->range(), QCPRange(2, 4));
    EXPECT_GE(chart.AxisOf(AxisId::Left)->range().upper, 10); // an axis not zoomed follows the data
    chart.UndoZoom();
    EXPECT_TRUE(chart.AxisOf(AxisId::Bottom)->range().contains(20));
    EXPECT_TRUE(chart.AxisOf(AxisId::Bottom)->range().contains(0));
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
        EXPECT_NE(custom, crd.AxisOf(AxisId::Left));
        EXPECT_NE(custom, crd.AxisOf(AxisId::Right));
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

// Units of an axis per pixel of the plot.
double UnitsPerPixel(const ChartWidget& chart, const QCPAxis& axis) {
    const QRect area = chart.PlotRect()->rect();
    return axis.range().size() /
           (axis.orientation() == Qt::Horizontal ? area.width() : area.height());
}

void ExpectEqualScale(const ChartWidget& chart) {
    const double x = UnitsPerPixel(chart, *chart.AxisOf(AxisId::Bottom));
    EXPECT_NEAR(UnitsPerPixel(chart, *chart.AxisOf(AxisId::Left)), x, 1e-3 * x);
}

TEST_F(ChartWidgetTest, TheTrajectoryKeepsOneKilometreEastAsLongAsOneNorth) {
    ChartSeries& track = catalogue.Series("rXY1");
    for (int i = 0; i <= 100; ++i)
        track.AddXY(0.1 * i, 0.01 * i); // 10 km east, 1 km north
    ChartWidget chart(catalogue, ChartId::ChrtXY);
    for (QSize size : {QSize(800, 400), QSize(300, 600), QSize(600, 600)}) {
        SCOPED_TRACE(size.width());
        chart.resize(size);
        chart.Replot();
        chart.Sync(true);
        ExpectEqualScale(chart);
        EXPECT_TRUE(chart.AxisOf(AxisId::Bottom)->range().contains(0) &&
                    chart.AxisOf(AxisId::Bottom)->range().contains(10));
        EXPECT_TRUE(chart.AxisOf(AxisId::Left)->range().contains(0) &&
                    chart.AxisOf(AxisId::Left)->range().contains(1));
    }
    chart.AxisOf(AxisId::Bottom)->setRange(2, 3); // a zoom rectangle two kilometres high
    chart.AxisOf(AxisId::Left)->setRange(0, 2);
    chart.ConfineRanges();
    ExpectEqualScale(chart);
    EXPECT_TRUE(chart.AxisOf(AxisId::Left)->range().contains(0) &&
                chart.AxisOf(AxisId::Left)->range().contains(2));
    chart.resize(900, 500); // a zoomed track keeps its scale and centre on a resize
    chart.Replot();
    ExpectEqualScale(chart);
    EXPECT_NEAR(chart.AxisOf(AxisId::Left)->range().center(), 1, 1e-9);
}

TEST_F(ChartWidgetTest, TheLegendListsOnlySeriesThatHoldPoints) {
    catalogue.Series("rXY1").AddXY(1, 1);
    ChartWidget chart(catalogue, ChartId::ChrtXY);
    chart.Sync();
    EXPECT_EQ(chart.Legend().itemCount(), 0) << "no \"XY2\" without a secondary flight";
    EXPECT_FALSE(chart.Legend().visible());
    catalogue.Series("XYSeries2").AddXY(2, 2);
    chart.Sync();
    EXPECT_EQ(chart.Legend().itemCount(), 1);
    EXPECT_TRUE(chart.Legend().visible());
}

TEST_F(ChartWidgetTest, TheLegendTakesTheCornerThatCoversTheFewestPoints) {
    ChartSeries& track = catalogue.Series("rXY1");
    for (int i = 0; i <= 200; ++i)
        track.AddXY(0.05 * i, 0.05 * i); // from the bottom left to the top right corner
    catalogue.Series("XYSeries2").AddXY(5, 5);
    catalogue.Chart(ChartId::ChrtXY).equalScale = false; // the track reaches both corners
    ChartWidget chart(catalogue, ChartId::ChrtXY);
    chart.resize(600, 600);
    chart.Replot();
    chart.Sync(true);
    chart.Replot();
    const QRect legend = chart.Legend().outerRect();
    const QRect area = chart.PlotRect()->rect();
    EXPECT_LT(legend.right(), area.center().x()) << "the top left corner is free";
    EXPECT_LT(legend.bottom(), area.center().y());
}

TEST_F(ChartWidgetTest, TrackTimeLabelsStayWholeInsideThePlotAndApart) {
    ChartSeries& track = catalogue.Series("rXY1");
    for (int i = 0; i <= 300; ++i) // a dense track that reaches every edge of the plot
        track.AddXY(std::cos(i * 0.05) * 5, std::sin(i * 0.07) * 5, std::to_string(i * 2));
    ChartWidget chart(catalogue, ChartId::ChrtXY);
    chart.resize(500, 400);
    chart.Replot();
    chart.Sync(true);
    chart.Replot();
    const std::vector<QRect> labels = chart.DrawnLabels("rXY1");
    ASSERT_GT(labels.size(), 10u);
    EXPECT_LT(labels.size(), 301u) << "thinned";
    const QRect area = chart.PlotRect()->rect();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(area.contains(labels[i])) << i;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j])) << i << ' ' << j;
        for (int p = 0; p < track.Count(); ++p) // off the track itself
            EXPECT_FALSE(labels[i].contains(QPoint(
                static_cast<int>(chart.AxisOf(AxisId::Bottom)->coordToPixel(track.XValue(p))),
                static_cast<int>(chart.AxisOf(AxisId::Left)->coordToPixel(track.YValue(p))))))
                << i << " covers point " << p;
    }
}

TEST_F(ChartWidgetTest, FlagTextsAreDrawnOnlyWhereTheyCoverNoOtherFlag) {
    ChartSeries& raw = catalogue.Series("rawTH");
    for (int i = 0; i < 100; ++i) // every tenth point flagged, close together in height
        raw.AddXY(15 - 0.02 * i, 0.002 * i, i % 10 == 0 ? "?!" : "",
                  i % 10 == 0 ? std::optional<Colour>(colours::Maroon) : std::nullopt);
    raw.AddXY(-10, 4, "?!", colours::Maroon); // far from the others
    raw.AddXY(-20, 6);
    ChartWidget chart(catalogue, ChartId::ChrtTemp);
    chart.resize(600, 500);
    chart.Replot();
    chart.Sync(true);
    chart.Replot();
    EXPECT_EQ(chart.DecoratedPoints("rawTH"), 11) << "every flag keeps its maroon marker";
    const std::vector<QRect> labels = chart.DrawnLabels("rawTH");
    ASSERT_EQ(labels.size(), 1u) << "only the flag that stands alone carries its text";
    const QPoint alone(static_cast<int>(chart.AxisOf(AxisId::Bottom)->coordToPixel(-10)),
                       static_cast<int>(chart.AxisOf(AxisId::Left)->coordToPixel(4)));
    EXPECT_LT((labels.front().bottomLeft() - alone).manhattanLength(), 8);

    const auto flag = chart.LabelledPointAt(QPointF(alone), 5);
    ASSERT_TRUE(flag.has_value());
    EXPECT_EQ(flag->label, QStringLiteral("?!"));
    EXPECT_EQ(flag->x, -10);
    EXPECT_FALSE(chart.LabelledPointAt(QPointF(alone) + QPointF(40, 0), 5).has_value());
}

TEST_F(ChartWidgetTest, AWindDirectionIsNotJoinedAcrossNorth) {
    ChartSeries& direction = catalogue.Series("D1");
    for (const auto& [d, h] : std::vector<std::pair<double, double>>{
             {350, 1}, {358, 2}, {5, 3}, {12, 4}, {190, 5}, {5, 6}})
        direction.AddXY(d, h);
    ChartWidget chart(catalogue, ChartId::ChrtWind);
    chart.Sync();
    auto* curve = qobject_cast<QCPCurve*>(PlottableOf(chart, direction));
    ASSERT_NE(curve, nullptr);
    std::vector<double> drawn; // NaN where the line breaks
    for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
        drawn.push_back(it->value);
    ASSERT_EQ(drawn.size(), 8u) << "358 -> 5 and 190 -> 5 break, 12 -> 190 does not";
    EXPECT_TRUE(std::isnan(drawn[2]));
    EXPECT_TRUE(std::isnan(drawn[6]));
    EXPECT_EQ(direction.Count(), 6) << "the series keeps its points";
}

TEST_F(ChartWidgetTest, WindDirectionAndSpeedDifferInLineNotOnlyInColour) {
    catalogue.Series("D1").AddXY(10, 1);
    catalogue.Series("V1").AddXY(5, 1);
    catalogue.Series("D2").AddXY(10, 1);
    catalogue.Series("V2").AddXY(5, 1);
    ChartWidget chart(catalogue, ChartId::ChrtWind);
    chart.Sync();
    const QPen d1 = PlottableOf(chart, catalogue.Series("D1"))->pen();
    const QPen v1 = PlottableOf(chart, catalogue.Series("V1"))->pen();
    EXPECT_TRUE(d1.style() != v1.style() || d1.width() != v1.width());
    for (SeriesName secondary : {SeriesName("D2"), SeriesName("V2")}) {
        const QPen pen = PlottableOf(chart, catalogue.Series(secondary))->pen();
        EXPECT_EQ(pen.style(), Qt::DotLine) << secondary.Text();
        EXPECT_GE(pen.width(), 2) << secondary.Text() << ": one-pixel dots are lost";
    }
}

TEST_F(ChartWidgetTest, AscentRateShowsTheWholeDescentAndNoEmptyRightGrid) {
    ChartSeries& rate = catalogue.Series("rVa1");
    for (const auto& [t, v] : std::vector<std::pair<double, double>>{
             {0, 4}, {3000, 6}, {5000, 5}, {5100, -25}, {6000, -12}})
        rate.AddXY(t, v);
    ChartWidget chart(catalogue, ChartId::ChrtZ);
    chart.Sync();
    EXPECT_LE(chart.AxisOf(AxisId::Left)->range().lower, -25) << "the descent below 0";
    EXPECT_GE(chart.AxisOf(AxisId::Left)->range().upper, 15)
        << "the fixed end stays the least range";
    EXPECT_FALSE(chart.AxisOf(AxisId::Right)->grid()->visible()) << "rms(dVa) carries no points";
    EXPECT_TRUE(chart.AxisOf(AxisId::Left)->grid()->visible());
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
