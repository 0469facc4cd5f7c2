#include "charts/series_catalogue.h"
#include "ui/app/main_window.h"
#include "ui/app/primary_flight_opener.h"
#include "ui/charts/chart_editor.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_interactions.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <qcustomplot.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vkt {
namespace {

// The mouse's events reach a chart on the plot it draws on.
QWidget& Receiver(QWidget& target) {
    auto* chart = qobject_cast<ChartWidget*>(&target);
    return chart ? chart->Surface() : target;
}

void Send(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QWidget& receiver = Receiver(target);
    QMouseEvent event(type, QPointF(at), receiver.mapToGlobal(QPointF(at)), button, held, keys);
    QApplication::sendEvent(&receiver, &event);
}

void Wheel(QWidget& chart, QPoint at, int notches) {
    QWidget& receiver = Receiver(chart);
    QWheelEvent wheel(QPointF(at), receiver.mapToGlobal(QPointF(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&receiver, &wheel);
}

void DragLeft(QWidget& chart, QPoint from, QPoint to) {
    Send(chart, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Send(chart, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Send(chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void RightClick(QWidget& chart, QPoint at, Qt::KeyboardModifiers keys) {
    Send(chart, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, keys);
    Send(chart, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, keys);
}

// The texts of a menu's items, separators left out, joined by '|'.
std::string MenuItems(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            items << action->text();
    return items.join('|').toStdString();
}

using Ranges = std::map<AxisId, QCPRange>;

Ranges RangesOf(const ChartWidget& chart) {
    Ranges ranges;
    for (int i = 0; i < AxisCount; ++i) {
        const auto id = static_cast<AxisId>(i);
        const QCPAxis* axis = chart.AxisOf(id);
        const bool own = id != AxisId::Custom0 && id != AxisId::Custom1
                             ? true
                             : axis != chart.AxisOf(AxisId::Left);
        if (axis && own && axis->visible())
            ranges[id] = axis->range();
    }
    return ranges;
}

// Within a thousandth of the range: about a pixel, as tick labels of another width move
// the plotting area's edges by a pixel or two after a redraw.
void ExpectRange(const QCPRange& actual, double lower, double upper) {
    const double tolerance = 1e-3 * std::abs(upper - lower);
    EXPECT_NEAR(actual.lower, lower, tolerance);
    EXPECT_NEAR(actual.upper, upper, tolerance);
}

void ExpectSameRanges(const Ranges& actual, const Ranges& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [id, range] : expected) {
        SCOPED_TRACE(static_cast<int>(id));
        ExpectRange(actual.at(id), range.lower, range.upper);
    }
}

// A processed МАРЛ flight with its raw profile, telemetry and radar coordinates, in a
// shown window with the chart tools installed.
class ChartInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        test::CopyFixtures("20081231-0630", archive.Path());
        window = std::make_unique<MainWindow>(config.Path() / "vktarchive.CNFG", 2);
        tools = window->findChild<ChartInteractions*>();
        ASSERT_NE(tools, nullptr);
        window->resize(1198, 776);
        window->show();
        test::ModalAnswerer boxes;
        window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
        ASSERT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
    }

    ChartWidget& ShowChart(ChartId id, TabPage page) {
        window->Pages().setCurrentIndex(MainWindow::PageIndex(page));
        ChartWidget& chart = *window->Chart(id);
        QApplication::processEvents();
        chart.UndoZoom(); // the automatic ranges at the chart's shown size
        return chart;
    }

    SeriesCatalogue& Catalogue() { return window->CommandSession().Series(); }

    // Shows the page that holds the chart, as the operator's choice of its tab would.
    void ShowPageOf(ChartWidget& chart, bool rescale = true) {
        QTabWidget& pages = window->Pages();
        for (int i = 0; i < pages.count(); ++i)
            if (pages.widget(i)->isAncestorOf(&chart))
                pages.setCurrentIndex(i);
        QApplication::processEvents();
        if (rescale)
            chart.UndoZoom(); // the automatic ranges at the chart's shown size
    }

    // The pixel of the highest rawTH point (at 3 km or higher) or of one below 2 km.
    QPoint RawTemperaturePixel(ChartWidget& chart, bool high) {
        const ChartSeries& raw = Catalogue().Series("rawTH");
        int chosen = -1;
        for (int i = 0; i < raw.Count(); ++i) {
            const double y = raw.YValue(i);
            if (high ? (chosen < 0 || y > raw.YValue(chosen)) : (y > 1.0 && y < 2.0))
                chosen = i;
        }
        if (chosen < 0 || (high && raw.YValue(chosen) < TropopauseMarkMinHeight)) {
            ADD_FAILURE() << "no raw temperature point "
                          << (high ? "at 3 km or higher" : "below 2 km");
            return {};
        }
        return QPoint(static_cast<int>(std::lround(
                          chart.AxisOf(AxisId::Bottom)->coordToPixel(raw.XValue(chosen)))),
                      static_cast<int>(std::lround(
                          chart.AxisOf(AxisId::Left)->coordToPixel(raw.YValue(chosen)))));
    }

    TempFolder archive;
    TempFolder config;
    std::unique_ptr<MainWindow> window;
    ChartInteractions* tools = nullptr;
};

TEST_F(ChartInteractionTest, ZoomRectangleOnCoordinatesShowsTheMarkedBandOnEveryAxis) {
    ChartWidget& chart = ShowChart(ChartId::ChrtCRD, TabPage::tsCRD);
    const QRect area = chart.PlotRect()->rect();
    const QPoint start = area.topLeft() + QPoint(area.width() / 4, area.height() / 5);
    const QPoint end = area.topLeft() + QPoint(area.width() / 2, area.height() * 3 / 5);
    std::map<AxisId, std::pair<double, double>> expected; // value at end, at start
    for (AxisId id : {AxisId::Left, AxisId::Right, AxisId::Custom0, AxisId::Custom1}) {
        const QCPAxis* axis = chart.AxisOf(id);
        expected[id] = {axis->pixelToCoord(end.y()), axis->pixelToCoord(start.y())};
    }
    const double left = chart.AxisOf(AxisId::Bottom)->pixelToCoord(start.x());
    const double right = chart.AxisOf(AxisId::Bottom)->pixelToCoord(end.x());
    ASSERT_NE(chart.AxisOf(AxisId::Custom0), chart.AxisOf(AxisId::Left));
    ASSERT_NE(chart.AxisOf(AxisId::Custom1), chart.AxisOf(AxisId::Left));

    DragLeft(chart, start, end);

    EXPECT_TRUE(tools->Interaction(ChartId::ChrtCRD)->Zoomed());
    ExpectRange(chart.AxisOf(AxisId::Bottom)->range(), left, right);
    for (const auto& [id, band] : expected) {
        SCOPED_TRACE(static_cast<int>(id));
        ExpectRange(chart.AxisOf(id)->range(), band.first, band.second);
    }
}

TEST_F(ChartInteractionTest, EveryWayOfUndoingTheZoomRestoresAutomaticRanges) {
    ChartWidget& chart = ShowChart(ChartId::ChrtCRD, TabPage::tsCRD);
    const Ranges automatic = RangesOf(chart);
    const QRect area = chart.PlotRect()->rect();
    const QPoint a = area.center() - QPoint(60, 40);
    const QPoint b = area.center() + QPoint(60, 40);
    ChartInteraction& interaction = *tools->Interaction(ChartId::ChrtCRD);

    DragLeft(chart, a, b);
    DragLeft(chart, b, a); // a rectangle dragged to the left undoes the zoom
    ExpectSameRanges(RangesOf(chart), automatic);
    EXPECT_FALSE(interaction.Zoomed());

    DragLeft(chart, a, b);
    interaction.UndoZoom(); // the context menu's "Отменить увеличение"
    ExpectSameRanges(RangesOf(chart), automatic);
}

TEST_F(ChartInteractionTest, LoadingAFlightAgainUndoesTheZoomOfEveryChart) {
    std::map<ChartId, Ranges> automatic;
    for (ChartWidget* chart : window->Charts()) { // before any zoom: a strip follows its chart
        ShowPageOf(*chart);
        automatic[chart->Chart()] = RangesOf(*chart);
    }
    for (ChartWidget* chart : window->Charts()) {
        ShowPageOf(*chart, false);
        const QRect area = chart->PlotRect()->rect();
        tools->Interaction(chart->Chart())
            ->ZoomRectangle(area.center() - QPoint(10, 10), area.center() + QPoint(12, 8));
    }
    test::ModalAnswerer boxes;
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    for (ChartWidget* chart : window->Charts()) {
        SCOPED_TRACE(chart->objectName().toStdString());
        window->Pages().setCurrentIndex(0);
        ShowPageOf(*chart, false);
        ExpectSameRanges(RangesOf(*chart), automatic[chart->Chart()]);
    }
}

TEST_F(ChartInteractionTest, WheelZoomsTowardsTheMouseAndRightDragMovesTheView) {
    ChartWidget& chart = ShowChart(ChartId::ChrtTLM, TabPage::tsTLM);
    const QRect area = chart.PlotRect()->rect();
    const QPoint at(area.left() + area.width() / 4, area.center().y());
    const double under = chart.AxisOf(AxisId::Bottom)->pixelToCoord(at.x());
    const double width = chart.AxisOf(AxisId::Bottom)->range().size();
    QWheelEvent wheel(QPointF(at), chart.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart.Surface(), &wheel);
    EXPECT_LT(chart.AxisOf(AxisId::Bottom)->range().size(), width * 0.9);
    EXPECT_NEAR(chart.AxisOf(AxisId::Bottom)->pixelToCoord(at.x()), under, width * 0.01);

    const QCPRange before = chart.AxisOf(AxisId::Bottom)->range();
    Send(chart, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Send(chart, QEvent::MouseMove, at + QPoint(50, 0), Qt::NoButton, Qt::RightButton);
    Send(chart, QEvent::MouseButtonRelease, at + QPoint(50, 0), Qt::RightButton, Qt::NoButton);
    EXPECT_LT(chart.AxisOf(AxisId::Bottom)->range().lower, before.lower);
    EXPECT_NEAR(chart.AxisOf(AxisId::Bottom)->range().size(), before.size(), before.size() * 1e-9);
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("ChartContextMenu")), nullptr)
        << "a drag opens no context menu";
}

TEST_F(ChartInteractionTest, ZoomingOutStopsAtTheAutomaticOrFixedRange) {
    const std::pair<ChartId, TabPage> charts[] = {{ChartId::ChrtSigTemp, TabPage::tsTemp},
                                                  {ChartId::ChrtTemp, TabPage::tsTemp},
                                                  {ChartId::ChrtXY, TabPage::tsXY},
                                                  {ChartId::ChrtCRD, TabPage::tsCRD}};
    for (const auto& [id, page] : charts) {
        ChartWidget& chart = ShowChart(id, page);
        SCOPED_TRACE(chart.objectName().toStdString());
        const QRect area = chart.PlotRect()->rect();
        Wheel(chart, area.topLeft() + QPoint(10, 10), -3); // out, towards a corner
        for (const auto& [axis, range] : RangesOf(chart)) {
            SCOPED_TRACE(static_cast<int>(axis));
            const QCPRange limit = chart.AutomaticRange(axis).value();
            ExpectRange(range, limit.lower, limit.upper);
        }
        Wheel(chart, area.center(), 4); // in, then dragged far beyond the data
        const QPoint from = area.center();
        Send(chart, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        Send(chart, QEvent::MouseMove, from + QPoint(area.width(), -area.height()), Qt::NoButton,
             Qt::RightButton);
        Send(chart, QEvent::MouseButtonRelease, from + QPoint(area.width(), -area.height()),
             Qt::RightButton, Qt::NoButton);
        for (const auto& [axis, range] : RangesOf(chart)) {
            SCOPED_TRACE(static_cast<int>(axis));
            const QCPRange limit = chart.AutomaticRange(axis).value();
            const double slack = 1e-3 * limit.size(); // a pixel of another layout
            EXPECT_GE(range.lower, limit.lower - slack);
            EXPECT_LE(range.upper, limit.upper + slack);
        }
    }
    EXPECT_GT(window->Chart(ChartId::ChrtTemp)->AxisOf(AxisId::Top)->range().lower, 0)
        << "no humidity below 0 %";
}

TEST_F(ChartInteractionTest, TheTrajectoryKeepsItsEqualScaleWhenZoomed) {
    ChartWidget& chart = ShowChart(ChartId::ChrtXY, TabPage::tsXY);
    const QRect area = chart.PlotRect()->rect();
    DragLeft(chart, area.center() - QPoint(40, 10), area.center() + QPoint(40, 100));
    chart.Replot();
    const double x = chart.AxisOf(AxisId::Bottom)->range().size() / chart.PlotRect()->width();
    EXPECT_NEAR(chart.AxisOf(AxisId::Left)->range().size() / chart.PlotRect()->height(), x,
                1e-3 * x);
}

TEST_F(ChartInteractionTest, TheStatusBarReadsTheAxesAgainAfterAZoom) {
    ChartWidget& chart = ShowChart(ChartId::ChrtTLM, TabPage::tsTLM);
    const QPoint at = chart.PlotRect()->rect().center() + QPoint(80, 30);
    Send(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    const QString before = window->statusBar()->currentMessage();
    ASSERT_FALSE(before.isEmpty());
    Wheel(chart, at + QPoint(-60, 0), 2);
    EXPECT_NE(window->statusBar()->currentMessage(), before);
    EXPECT_EQ(window->statusBar()->currentMessage(), AxisValuesAt(chart, at + QPoint(-60, 0)));
    tools->Interaction(ChartId::ChrtTLM)->UndoZoom();
    EXPECT_EQ(window->statusBar()->currentMessage(), AxisValuesAt(chart, at + QPoint(-60, 0)));
}

TEST_F(ChartInteractionTest, TheCheckStripsFollowTheHeightZoomOfTheirChart) {
    struct Page {
        ChartId chart;
        TabPage page;
        std::vector<ChartId> strips;
    };
    const Page pages[] = {
        {ChartId::ChrtTemp, TabPage::tsTemp, {ChartId::ChrtSigTemp}},
        {ChartId::ChrtWind, TabPage::tsWind, {ChartId::chrtSigDV, ChartId::chrtSigWind}}};
    for (const Page& page : pages) {
        ChartWidget& chart = ShowChart(page.chart, page.page);
        SCOPED_TRACE(chart.objectName().toStdString());
        const QRect area = chart.PlotRect()->rect();
        DragLeft(chart, area.center() - QPoint(30, 60), area.center() + QPoint(30, 60));
        for (ChartId id : page.strips) {
            ChartWidget& strip = *window->Chart(id);
            EXPECT_EQ(strip.AxisOf(AxisId::Left)->range(), chart.AxisOf(AxisId::Left)->range());
            Wheel(strip, strip.PlotRect()->rect().center(), -1); // and the other way round
            EXPECT_EQ(chart.AxisOf(AxisId::Left)->range(), strip.AxisOf(AxisId::Left)->range());
        }
        tools->Interaction(page.chart)->UndoZoom();
        for (ChartId id : page.strips)
            EXPECT_EQ(window->Chart(id)->AxisOf(AxisId::Left)->range(),
                      chart.AxisOf(AxisId::Left)->range());
    }
}

TEST_F(ChartInteractionTest, TheTropopauseMarkStaysOnTheTemperatureAxisTheBarsFixed) {
    ChartWidget& chart = ShowChart(ChartId::ChrtTemp, TabPage::tsTemp);
    const QPoint high = RawTemperaturePixel(chart, true);
    RightClick(chart, high, Qt::ControlModifier); // fixes the temperature axis as shown
    chart.AxisOf(AxisId::Bottom)
        ->setRange(chart.AxisOf(AxisId::Bottom)->pixelToCoord(high.x() - 5),
                   chart.AxisOf(AxisId::Bottom)->range().upper);
    QCPRange shown = chart.AxisOf(AxisId::Bottom)->range();
    Catalogue()
        .Chart(ChartId::ChrtTemp)
        .Axis(AxisId::Bottom)
        .SetFixedRange(shown.lower, shown.upper);
    chart.UndoZoom(); // the fixed range just left of the point, as a narrow one would be
    RightClick(chart, RawTemperaturePixel(chart, true), Qt::AltModifier);
    const ChartSeries& mark = Catalogue().Series("rawTHtrop");
    ASSERT_EQ(mark.Count(), 2);
    for (int i = 0; i < mark.Count(); ++i) {
        EXPECT_TRUE(chart.AxisOf(AxisId::Bottom)->range().contains(mark.XValue(i))) << i;
        EXPECT_TRUE(chart.AxisOf(AxisId::Left)->range().contains(mark.YValue(i))) << i;
    }
}

TEST_F(ChartInteractionTest, TheTooltipOfAFlaggedPointNamesTheFlagAndItsValues) {
    ChartWidget& chart = ShowChart(ChartId::ChrtTemp, TabPage::tsTemp);
    const ChartSeries& raw = Catalogue().Series("rawTH");
    int flagged = -1;
    for (int i = 0; i < raw.Count() && flagged < 0; ++i)
        if (raw.Label(i) == "?!")
            flagged = i;
    ASSERT_GE(flagged, 0) << "the flight has a flagged raw temperature";
    const QPointF at(chart.AxisOf(AxisId::Bottom)->coordToPixel(raw.XValue(flagged)),
                     chart.AxisOf(AxisId::Left)->coordToPixel(raw.YValue(flagged)));
    const auto point = chart.LabelledPointAt(at, 5);
    ASSERT_TRUE(point.has_value());
    const QString tip = LabelledPointTip(chart, *point->series, point->label, point->x, point->y);
    EXPECT_TRUE(tip.startsWith(QStringLiteral("?!  T, °C: "))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QString::number(point->x, 'g', 5))) << tip.toStdString();
    QHelpEvent help(QEvent::ToolTip, at.toPoint(), chart.mapToGlobal(at.toPoint()));
    EXPECT_TRUE(QApplication::sendEvent(&chart.Surface(), &help))
        << "the flag's tooltip, not the hint";
}

TEST_F(ChartInteractionTest, TheThreeDimensionalViewHasAContextMenuWithImageExport) {
    window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::ts3D));
    QApplication::processEvents();
    TrackView3D& view = window->View3D();
    RightClick(view, view.rect().center(), Qt::NoModifier);
    auto* menu = window->findChild<QMenu*>(QStringLiteral("ChartContextMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuItems(*menu), "Сохранить как рисунок...|Сохранить все диаграммы...|Исходный вид");
    view.SetRotation(10, 10);
    menu->actions().last()->trigger();
    EXPECT_NE(view.Azimuth(), 10) << "the initial view again";
    menu->close();
}

struct RightClickCase {
    const char* name;
    Qt::KeyboardModifiers keys;
    bool highPoint;
    int bars;
    int markPoints;
};

class TemperatureRightClick : public ChartInteractionTest,
                              public testing::WithParamInterface<RightClickCase> {};

TEST_P(TemperatureRightClick, DrawsWhatTheKeysAskForAndStartsNoZoom) {
    const RightClickCase& c = GetParam();
    ChartWidget& chart = ShowChart(ChartId::ChrtTemp, TabPage::tsTemp);
    const QPoint at = RawTemperaturePixel(chart, c.highPoint);
    const QCPRange height = chart.AxisOf(AxisId::Left)->range();

    RightClick(chart, at, c.keys);

    EXPECT_EQ(Catalogue().Series("rawTHsig1").Count(), c.bars);
    EXPECT_EQ(Catalogue().Series("rawTHsig2").Count(), c.bars);
    EXPECT_EQ(Catalogue().Series("rawTHtrop").Count(), c.markPoints);
    EXPECT_EQ(chart.PlottedPoints("rawTHsig2"), c.bars) << "the chart shows the bars at once";
    EXPECT_FALSE(test::PlotOf(chart).selectionRect()->isActive());
    EXPECT_FALSE(tools->Interaction(ChartId::ChrtTemp)->Zoomed());
    if (c.markPoints == 0)
        ExpectRange(chart.AxisOf(AxisId::Left)->range(), height.lower, height.upper);
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("ChartContextMenu")), nullptr);
    if (c.markPoints > 0) {
        const bool shift = c.keys.testFlag(Qt::ShiftModifier);
        EXPECT_EQ(Catalogue().Series("rawTHtrop").SeriesColour(),
                  shift ? colours::Purple : colours::Maroon);
        ASSERT_NE(chart.Curve("rawTHtrop"), nullptr);
        EXPECT_EQ(chart.Curve("rawTHtrop")->pen().color(),
                  shift ? QColor(0x80, 0, 0x80) : QColor(0x80, 0, 0))
            << "the mark is drawn in its colour";
    }
    if (c.bars > 0) {
        const ChartSeries& raw = Catalogue().Series("rawTH");
        const int index = PointAt(chart, raw, at, 5);
        EXPECT_EQ(Catalogue().Series("rawTHsig1").XValue(0), raw.XValue(index));
        EXPECT_EQ(Catalogue().Series("rawTHsig1").YValue(0), raw.YValue(index));
        EXPECT_FALSE(Catalogue().Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom).Automatic());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TemperatureRightClick,
    testing::Values(RightClickCase{"Ctrl", Qt::ControlModifier, true, 1, 0},
                    RightClickCase{"CtrlAndAlt", Qt::ControlModifier | Qt::AltModifier, true, 1, 0},
                    RightClickCase{"CtrlLow", Qt::ControlModifier, false, 1, 0},
                    RightClickCase{"AltHigh", Qt::AltModifier, true, 0, 2},
                    RightClickCase{"ShiftAltHigh", Qt::AltModifier | Qt::ShiftModifier, true, 0, 2},
                    RightClickCase{"AltBelowThreeKm", Qt::AltModifier, false, 0, 0},
                    RightClickCase{"NoKeys", Qt::NoModifier, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartInteractionTest, CtrlRightClickOnADeviationDrawsTheBarsAtTheRawPointNearestInHeight) {
    ChartWidget& check = ShowChart(ChartId::ChrtSigTemp, TabPage::tsTemp);
    const ChartSeries& deviation = Catalogue().Series("dTH");
    int index = -1;
    for (int i = deviation.Count() / 2; i < deviation.Count() && index < 0; ++i)
        if (!deviation.IsNull(i))
            index = i;
    ASSERT_GE(index, 0) << "the flight has temperature deviations";
    const QPoint at(static_cast<int>(std::lround(
                        check.AxisOf(AxisId::Bottom)->coordToPixel(deviation.XValue(index)))),
                    static_cast<int>(std::lround(
                        check.AxisOf(AxisId::Left)->coordToPixel(deviation.YValue(index)))));
    const int clicked = PointAt(check, deviation, at, 5);
    ASSERT_GE(clicked, 0);

    RightClick(check, at, Qt::ControlModifier);

    const int raw = DesignatedRawTemperature(Catalogue(), "dTH", clicked);
    ASSERT_GE(raw, 0);
    ASSERT_EQ(Catalogue().Series("rawTHsig1").Count(), 1);
    EXPECT_EQ(Catalogue().Series("rawTHsig1").YValue(0), Catalogue().Series("rawTH").YValue(raw));
    EXPECT_LT(std::abs(Catalogue().Series("rawTHsig1").YValue(0) - deviation.YValue(clicked)),
              0.05);
    EXPECT_EQ(window->Chart(ChartId::ChrtTemp)->PlottedPoints("rawTHsig1"), 1);
}

TEST_F(ChartInteractionTest, TheTemperatureAxisFixedForTheBarsIsAutomaticAgainAfterAnUndo) {
    ChartWidget& chart = ShowChart(ChartId::ChrtTemp, TabPage::tsTemp);
    const AxisDefinition& axis = Catalogue().Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom);
    const std::function<void()> undos[] = {
        [&] { tools->Interaction(ChartId::ChrtTemp)->UndoZoom(); },
        [&] {
            window->findChild<PrimaryFlightOpener*>()->OpenPrimary(
                archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor);
        }, // a load
    };
    for (const auto& undo : undos) {
        ShowChart(ChartId::ChrtTemp, TabPage::tsTemp);
        RightClick(chart, RawTemperaturePixel(chart, false), Qt::ControlModifier);
        ASSERT_FALSE(axis.Automatic());
        test::ModalAnswerer boxes;
        undo();
        EXPECT_TRUE(axis.Automatic());
    }
}

TEST_F(ChartInteractionTest, RightClickBesideThePointsAsksForTheContextMenu) {
    ChartWidget& chart = ShowChart(ChartId::ChrtTLM, TabPage::tsTLM);
    const QPoint corner = chart.PlotRect()->rect().topRight() + QPoint(-3, 3);
    RightClick(chart, corner, Qt::ControlModifier);
    auto* menu = window->findChild<QMenu*>(QStringLiteral("ChartContextMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuItems(*menu),
              "Сохранить как рисунок...|Сохранить все диаграммы...|Копировать данные|"
              "Отменить увеличение");
    menu->close();
}

TEST_F(ChartInteractionTest, MouseMoveShowsAxisValuesWithoutRedrawingTheChart) {
    ChartWidget& chart = ShowChart(ChartId::ChrtTemp, TabPage::tsTemp);
    const QPoint at = chart.PlotRect()->rect().center();
    Send(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); // may set up the layer
    int redraws = 0;
    QObject::connect(&test::PlotOf(chart), &QCustomPlot::beforeReplot, [&redraws] { ++redraws; });
    Send(chart, QEvent::MouseMove, at + QPoint(9, 9), Qt::NoButton, Qt::NoButton);
    Send(chart, QEvent::MouseMove, at + QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    const QString text = window->statusBar()->currentMessage();
    EXPECT_TRUE(text.contains(QStringLiteral("T, °C: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QString::number(chart.AxisOf(AxisId::Bottom)->pixelToCoord(at.x() + 5), 'g', 5)))
        << text.toStdString();
    EXPECT_EQ(redraws, 0);
    const QCPLayer* crossHair = test::PlotOf(chart).layer(QStringLiteral("crossHair"));
    ASSERT_NE(crossHair, nullptr);
    EXPECT_EQ(crossHair->mode(), QCPLayer::lmBuffered);
}

// A place of the plotting area at least 20 pixels from its edges and from every point.
QPoint EmptyPlace(const ChartWidget& chart) {
    const QRect area = chart.PlotRect()->rect().adjusted(20, 20, -20, -20);
    for (int y = area.top(); y < area.bottom(); y += 10)
        for (int x = area.left(); x < area.right(); x += 10)
            if (!test::PlotOf(chart).plottableAt(QPointF(x, y), false))
                return {x, y};
    ADD_FAILURE() << "no empty place on " << chart.objectName().toStdString();
    return area.center();
}

// What the modal editor showed when it opened.
struct OpenedEditor {
    QString caption;
    QString hint;
    EditorPage page = EditorPage::Chart;
    std::string series;
    bool opened = false;
};

OpenedEditor DoubleClickAndClose(ChartWidget& chart, QPoint at) {
    OpenedEditor seen;
    QTimer::singleShot(0, [&seen] {
        if (auto* editor = qobject_cast<ChartEditor*>(QApplication::activeModalWidget())) {
            seen = {editor->windowTitle(), editor->toolTip(), editor->CurrentPage(),
                    editor->CurrentSeries(), true};
            editor->accept();
        }
    });
    Send(chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Send(chart, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Send(chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    return seen;
}

TEST_F(ChartInteractionTest, DoubleClickOpensTheEditorOnThePageOfTheClickedPart) {
    ChartWidget& chart = ShowChart(ChartId::ChrtWind, TabPage::tsWind);
    const QRect area = chart.PlotRect()->rect();
    const ChartSeries& speed = Catalogue().Series("V1");
    ASSERT_GT(speed.Count(), 2);
    const QPoint onSeries(
        static_cast<int>(std::lround(chart.AxisOf(AxisId::Bottom)->coordToPixel(speed.XValue(1)))),
        static_cast<int>(std::lround(chart.AxisOf(AxisId::Left)->coordToPixel(speed.YValue(1)))));
    const struct {
        const char* name;
        QPoint at;
        EditorPage page;
    } cases[] = {
        {"plotting area", EmptyPlace(chart), EditorPage::Panel},
        {"bottom axis labels", QPoint(area.center().x(), area.bottom() + 12), EditorPage::Axes},
        {"speed series", onSeries, EditorPage::Series},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedEditor seen = DoubleClickAndClose(chart, c.at);
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.caption.toStdString(), window->windowTitle().toStdString() + ":Ветер");
        EXPECT_EQ(seen.hint.toStdString(), "Редактор диаграмм");
        EXPECT_EQ(seen.page, c.page);
        if (c.page == EditorPage::Series) {
            EXPECT_EQ(seen.series, "V1");
        }
        EXPECT_FALSE(test::PlotOf(chart).selectionRect()->isActive())
            << "the double click starts no zoom";
        EXPECT_FALSE(tools->Interaction(ChartId::ChrtWind)->Zoomed());
    }
}

TEST_F(ChartInteractionTest, PartsUnderTheMouseAreFoundAsTheEditorNeedsThem) {
    ChartWidget& chart = ShowChart(ChartId::ChrtCRD, TabPage::tsCRD);
    const QRect area = chart.PlotRect()->rect();
    EXPECT_EQ(chart.PartAt(EmptyPlace(chart)).kind, ChartPartKind::PlotArea);
    EXPECT_EQ(chart.PartAt(QPoint(area.center().x(), area.bottom() + 10)).kind,
              ChartPartKind::Axis);
    const QCPAxis* bottom = chart.AxisOf(AxisId::Bottom);
    const int titleRow = bottom->axisRect()->bottom() + bottom->offset() + bottom->tickLengthOut() +
                         bottom->tickLabelPadding() + 14 + bottom->labelPadding() + 4;
    EXPECT_EQ(chart.PartAt(QPoint(area.center().x(), titleRow)).kind, ChartPartKind::AxisTitle);
    EXPECT_EQ(chart.PartAt(QPoint(chart.width() - 1, chart.height() - 1)).kind,
              ChartPartKind::None);

    ChartEditor editor(window.get(), Catalogue(), ChartId::ChrtCRD, &chart, {});
    editor.findChild<QCheckBox*>(QStringLiteral("titleShown"))->setChecked(true);
    editor.findChild<QLineEdit*>(QStringLiteral("footerText"))->setText(QStringLiteral("Станция"));
    editor.findChild<QCheckBox*>(QStringLiteral("footerShown"))->setChecked(true);
    chart.Replot();
    QCPLayoutGrid& layout = *test::PlotOf(chart).plotLayout();
    const QRect title = layout.element(0, 0)->outerRect();
    const QRect footer = layout.element(layout.rowCount() - 1, 0)->outerRect();
    EXPECT_EQ(chart.PartAt(title.center()).kind, ChartPartKind::Title);
    EXPECT_EQ(chart.PartAt(footer.center()).kind, ChartPartKind::Footer);
}

} // namespace
} // namespace vkt

namespace vkt {
namespace {

TEST(AxisValuesText, ShowsTimesOfDayAsTheAxisLabelsDo) {
    test::EnsureApplication();
    SeriesCatalogue catalogue;
    catalogue.CreateChartSeries();
    const double sixThirty = (6 * 3600 + 30 * 60) / 86400.0; // fractions of a day
    catalogue.Series("Tt1").AddXY(sixThirty, 700);
    catalogue.Series("Tt1").AddXY(sixThirty + 600 / 86400.0, 720);
    ChartWidget chart(catalogue, ChartId::ChrtTD);
    chart.resize(600, 400);
    chart.SetTimeOfDayLabels(true);
    chart.Sync();
    chart.Replot();
    const QCPAxis& bottom = *chart.AxisOf(AxisId::Bottom);
    const QPointF at(bottom.coordToPixel(sixThirty + 300 / 86400.0), 200);
    const QString text = AxisValuesAt(chart, at);
    EXPECT_TRUE(text.startsWith(QStringLiteral("X: 6:35:0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("мкс: 7"))) << text.toStdString();
}

} // namespace
} // namespace vkt
