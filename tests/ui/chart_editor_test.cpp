#include "charts/series_caption.h"
#include "charts/series_catalogue.h"
#include "ui/charts/chart_editor.h"
#include "ui/charts/chart_style.h"
#include "ui/charts/chart_widget.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <string>

namespace vkt {
namespace {

// ChrtTemp with a raw temperature profile and a processed temperature profile.
class ChartEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        catalogue.CreateChartSeries();
        for (int i = 0; i < 20; ++i) {
            catalogue.Series("rawTH").AddXY(15.0 - i, 0.1 * i);
            catalogue.Series("T1").AddXY(15.0 - i, 0.1 * i);
        }
        chart = std::make_unique<ChartWidget>(catalogue, ChartId::ChrtTemp);
        chart->resize(800, 600);
        chart->Sync();
        editor = std::make_unique<ChartEditor>(nullptr, catalogue, ChartId::ChrtTemp, chart.get(),
                                               [] {});
    }

    template <class Control> Control& Find(const char* name) {
        auto* control = editor->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }
    ColourButton& Colour(const char* name) {
        return static_cast<ColourButton&>(Find<QPushButton>(name));
    }
    void ChooseSeries(const std::string& name) {
        editor->ShowPart({ChartPartKind::Series, name});
        ASSERT_EQ(editor->CurrentSeries(), name);
    }
    const QCPAbstractPlottable& Drawn(const char* series) {
        if (const QCPAbstractPlottable* curve = chart->Curve(series))
            return *curve;
        throw std::runtime_error(std::string("not drawn: ") + series);
    }

    SeriesCatalogue catalogue;
    std::unique_ptr<ChartWidget> chart;
    std::unique_ptr<ChartEditor> editor;
};

struct PageCase {
    const char* name;
    ChartPartKind part;
    const char* partSeries; // the series the part belongs to; empty: none
    EditorPage page;
    const char* series; // the series chosen on the series page; empty: not checked
};

class EditorOpensOn : public ChartEditorTest, public testing::WithParamInterface<PageCase> {};

TEST_P(EditorOpensOn, ThePageOfTheClickedPart) {
    const PageCase& c = GetParam();
    editor->ShowPart({c.part, c.partSeries});
    EXPECT_EQ(editor->CurrentPage(), c.page);
    if (*c.series != '\0') {
        EXPECT_EQ(editor->CurrentSeries(), c.series);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, EditorOpensOn,
    testing::Values(
        PageCase{"Nothing", ChartPartKind::None, "", EditorPage::Chart, ""},
        PageCase{"Legend", ChartPartKind::Legend, "", EditorPage::Legend, ""},
        PageCase{"Axis", ChartPartKind::Axis, "", EditorPage::Axes, ""},
        PageCase{"AxisTitle", ChartPartKind::AxisTitle, "", EditorPage::Axes, ""},
        PageCase{"Series", ChartPartKind::Series, "T1", EditorPage::Series, "T1"},
        PageCase{"SeriesMarks", ChartPartKind::SeriesMarks, "rawTH", EditorPage::Series, "rawTH"},
        PageCase{"MarksOfNoSeries", ChartPartKind::SeriesMarks, "", EditorPage::Series, ""},
        PageCase{"Title", ChartPartKind::Title, "", EditorPage::Titles, ""},
        PageCase{"Footer", ChartPartKind::Footer, "", EditorPage::Titles, ""},
        PageCase{"SubTitle", ChartPartKind::SubTitle, "", EditorPage::Titles, ""},
        PageCase{"SubFooter", ChartPartKind::SubFooter, "", EditorPage::Titles, ""},
        PageCase{"PlotArea", ChartPartKind::PlotArea, "", EditorPage::Panel, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartEditorTest, TheSeriesPageListsTheChartsSeriesInDrawingOrder) {
    const auto& list = Find<QListWidget>("seriesList");
    const auto series = catalogue.SeriesOfChart(ChartId::ChrtTemp);
    ASSERT_EQ(list.count(), static_cast<int>(series.size()));
    for (int row = 0; row < list.count(); ++row)
        EXPECT_EQ(list.item(row)->text().toStdString(),
                  SeriesCaption(series[static_cast<std::size_t>(row)]->Name()));
    // Captions for people: what it is, with its unit.
    const auto t1 = std::find(series.begin(), series.end(), &catalogue.SeriesNamed("T1"));
    ASSERT_NE(t1, series.end());
    EXPECT_EQ(list.item(static_cast<int>(t1 - series.begin()))->text(),
              QStringLiteral("T, °C (профиль)"));
}

TEST_F(ChartEditorTest, SeriesLookChangesStayOnTheChartAfterTheEditorAndARedraw) {
    ChooseSeries("T1");
    Colour("seriesColour").SetColour(0x123456);
    Find<QComboBox>("lineStyle").setCurrentIndex(2); // dashes
    Find<QSpinBox>("lineWidth").setValue(3);
    Find<QComboBox>("markerShape").setCurrentIndex(0); // no markers
    editor.reset();

    const SeriesLook& look = catalogue.Series("T1").Look();
    EXPECT_EQ(look.colour, 0x123456u);
    EXPECT_EQ(look.line.style, LineStyle::Dashed);
    EXPECT_EQ(look.line.width, 3);
    EXPECT_EQ(look.kind, SeriesKind::Line);
    const auto check = [&] {
        const auto& drawn = static_cast<const QCPCurve&>(Drawn("T1"));
        EXPECT_EQ(drawn.pen().color(), QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(drawn.pen().style(), Qt::DashLine);
        EXPECT_EQ(drawn.pen().width(), 3);
        EXPECT_TRUE(drawn.scatterStyle().isNone());
    };
    check();
    catalogue.Series("T1").AddXY(-10, 2.5); // new points keep the look
    chart->Sync();
    check();
    chart->Detach(); // drawn anew from the model
    chart->Sync();
    check();
}

// The bars of the tolerances are 2 and 1 pixels wide: an edit of another series leaves
// them so, and the width control of a bar series sets the width of its bars.
TEST_F(ChartEditorTest, ErrorBarsKeepTheirWidthUntilTheirOwnIsEdited) {
    ChooseSeries("T1");
    Colour("seriesColour").SetColour(0x123456);
    EXPECT_EQ(Drawn("rawTHsig1").pen().width(), 2);
    EXPECT_EQ(Drawn("rawTHsig2").pen().width(), 1);

    ChooseSeries("rawTHsig1");
    EXPECT_EQ(Find<QSpinBox>("lineWidth").value(), 2);
    Find<QSpinBox>("lineWidth").setValue(4);
    EXPECT_EQ(catalogue.Series("rawTHsig1").Look().errorBar.penWidth, 4);
    EXPECT_EQ(Drawn("rawTHsig1").pen().width(), 4);
    chart->Detach(); // drawn anew from the model
    chart->Sync();
    EXPECT_EQ(Drawn("rawTHsig1").pen().width(), 4);
}

TEST_F(ChartEditorTest, AnUncheckedSeriesIsHiddenAndTheOthersStay) {
    ChooseSeries("rawTH");
    auto& list = Find<QListWidget>("seriesList");
    list.item(list.currentRow())->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Drawn("rawTH").visible());
    EXPECT_TRUE(Drawn("T1").visible());
}

TEST_F(ChartEditorTest, AxisTakesAFixedRangeAndGoesBackToAutomatic) {
    editor->ShowPart({ChartPartKind::Axis, {}});
    Find<QComboBox>("axisChoice").setCurrentIndex(0); // bottom: temperature
    Find<QCheckBox>("axisAutomatic").setChecked(false);
    Find<QDoubleSpinBox>("axisMinimum").setValue(-60);
    Find<QDoubleSpinBox>("axisMaximum").setValue(40);
    const AxisDefinition& axis = catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom);
    EXPECT_EQ(axis.fixedMinimum, -60.0);
    EXPECT_EQ(axis.fixedMaximum, 40.0);
    EXPECT_DOUBLE_EQ(chart->AxisOf(AxisId::Bottom)->range().lower, -60);
    EXPECT_DOUBLE_EQ(chart->AxisOf(AxisId::Bottom)->range().upper, 40);

    Find<QCheckBox>("axisAutomatic").setChecked(true);
    EXPECT_TRUE(axis.Automatic());
    EXPECT_GT(chart->AxisOf(AxisId::Bottom)->range().lower, -60); // the data again: -4 to 15 °C
    EXPECT_LT(chart->AxisOf(AxisId::Bottom)->range().upper, 40);
}

TEST_F(ChartEditorTest, AxisTitleIsChangedOnTheModelAndTheChartAndKeepsTheAxisColours) {
    AxisDefinition& height = catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Left);
    height.lineColour = 0x804040;
    height.labelColour = colours::Navy;
    editor =
        std::make_unique<ChartEditor>(nullptr, catalogue, ChartId::ChrtTemp, chart.get(), [] {});
    editor->ShowPart({ChartPartKind::AxisTitle, {}});
    Find<QComboBox>("axisChoice").setCurrentIndex(2); // left: height
    auto& title = Find<QLineEdit>("axisTitle");
    title.setText(QStringLiteral("Высота, км"));
    emit title.textEdited(title.text());
    EXPECT_EQ(catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Left).title, "Высота, км");
    EXPECT_EQ(chart->AxisOf(AxisId::Left)->label().toStdString(), "Высота, км");
    EXPECT_EQ(height.lineColour, 0x804040u);
    EXPECT_EQ(height.labelColour, colours::Navy);

    Colour("axisColour").SetColour(colours::Teal); // a chosen colour colours the whole axis
    EXPECT_EQ(height.labelColour, colours::Teal);
    EXPECT_EQ(chart->AxisOf(AxisId::Left)->tickLabelColor(), QColor(0, 0x80, 0x80));
}

TEST_F(ChartEditorTest, ATitleEditKeepsTheZoomAndARangeEditShowsTheNewRange) {
    chart->AxisOf(AxisId::Bottom)->setRange(0, 5); // the operator's zoom
    editor->ShowPart({ChartPartKind::Axis, {}});
    Find<QComboBox>("axisChoice").setCurrentIndex(0);
    auto& title = Find<QLineEdit>("axisTitle");
    title.setText(QStringLiteral("T, °C (зонд)"));
    emit title.textEdited(title.text());
    EXPECT_DOUBLE_EQ(chart->AxisOf(AxisId::Bottom)->range().lower, 0);
    EXPECT_DOUBLE_EQ(chart->AxisOf(AxisId::Bottom)->range().upper, 5);
    Find<QCheckBox>("axisAutomatic").setChecked(false);
    Find<QDoubleSpinBox>("axisMaximum").setValue(30);
    EXPECT_DOUBLE_EQ(chart->AxisOf(AxisId::Bottom)->range().upper, 30);
}

TEST_F(ChartEditorTest, LegendTitleAndBackgroundAreShown) {
    Find<QCheckBox>("legendShown").setChecked(true);
    EXPECT_TRUE(catalogue.Chart(ChartId::ChrtTemp).legend.visible);
    EXPECT_TRUE(chart->Legend().visible());
    EXPECT_GT(chart->Legend().itemCount(), 0);

    auto& text = Find<QLineEdit>("titleText");
    text.setText(QStringLiteral("Выпуск 20081231"));
    Find<QCheckBox>("titleShown").setChecked(true);
    auto* title = qobject_cast<QCPTextElement*>(test::PlotOf(*chart).plotLayout()->element(0, 0));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->visible());
    EXPECT_EQ(title->text().toStdString(), "Выпуск 20081231");
    const int plotTopWithTitle = chart->PlotRect()->outerRect().top();
    Find<QCheckBox>("titleShown").setChecked(false);
    chart->Replot();
    EXPECT_EQ(test::PlotOf(*chart).plotLayout()->rowCount(), 1) << "the title's line goes with it";
    EXPECT_LT(chart->PlotRect()->outerRect().top(), plotTopWithTitle);
    EXPECT_EQ(chart->PlotRect()->outerRect().top(), 0) << "no empty band above the plot";

    Colour("backgroundStart").SetColour(0x102030);
    EXPECT_EQ(catalogue.Chart(ChartId::ChrtTemp).background.start, 0x102030u);
}

} // namespace
} // namespace vkt
