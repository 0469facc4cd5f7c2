// The chart editor: a modal dialog with the pages of one chart (background, legend,
// axes, series, titles, panel). Every change is made at once in the chart's model (its
// definition and the series looks) and on the drawn chart, and stays after the dialog
// has closed.
#pragma once

#include "charts/series_catalogue.h"
#include "ui/charts/chart_part.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace vkt {

class ChartWidget;

// A button that shows a colour and lets the operator choose another.
class ColourButton : public QPushButton {
public:
    explicit ColourButton(std::function<void(Colour)> changed);
    Colour Value() const { return colour_; }
    // Shows the colour without reporting a change.
    void Show(Colour colour);
    // Shows the colour and reports it as chosen.
    void SetColour(Colour colour);

private:
    std::function<void(Colour)> changed_;
    Colour colour_ = colours::Black;
};

class ChartEditor : public QDialog {
    Q_OBJECT
public:
    // chart: the drawn 2D chart, nullptr for the 3D view, which redraw() updates.
    ChartEditor(QWidget* owner, SeriesCatalogue& catalogue, ChartId chartId, ChartWidget* chart,
                std::function<void()> redraw);

    // Opens on the page of the part and, for a series, on that series.
    void ShowPart(const ChartPart& part);
    EditorPage CurrentPage() const;
    // Name of the series chosen on the series page; empty when none.
    std::string CurrentSeries() const;

private:
    QWidget* BuildChartPage();
    QWidget* BuildLegendPage();
    QWidget* BuildAxesPage();
    QWidget* BuildSeriesPage();
    QWidget* BuildTitlesPage();
    QWidget* BuildPanelPage();

    ChartDefinition& Definition();
    AxisId ChosenAxis() const;
    ChartSeries* ChosenSeries() const;
    void ShowAxis();
    void ApplyAxis();
    void ShowSeries();
    void ApplySeries();
    void ApplyTitles();
    void Redraw();

    SeriesCatalogue& catalogue_;
    ChartId chartId_;
    ChartWidget* chart_;
    std::function<void()> redraw_;
    bool showing_ = false; // filling the controls, not an edit
    std::vector<AxisId> axisIds_;
    Colour shownAxisColour_ = colours::Black;
    std::vector<std::string> seriesNames_;

    QTabWidget* pages_ = nullptr;
    QComboBox* axisChoice_ = nullptr;
    QCheckBox* axisVisible_ = nullptr;
    QLineEdit* axisTitle_ = nullptr;
    ColourButton* axisColour_ = nullptr;
    QCheckBox* axisAutomatic_ = nullptr;
    QDoubleSpinBox* axisMinimum_ = nullptr;
    QDoubleSpinBox* axisMaximum_ = nullptr;
    QCheckBox* axisGrid_ = nullptr;
    QListWidget* seriesList_ = nullptr;
    ColourButton* seriesColour_ = nullptr;
    QComboBox* lineStyle_ = nullptr;
    QSpinBox* lineWidth_ = nullptr;
    QComboBox* markerShape_ = nullptr;
    QSpinBox* markerWidth_ = nullptr;
    QSpinBox* markerHeight_ = nullptr;
    QCheckBox* titleShown_ = nullptr;
    QLineEdit* titleText_ = nullptr;
    QCheckBox* footerShown_ = nullptr;
    QLineEdit* footerText_ = nullptr;
};

// The modal editor of a chart, opened on the page that matches the clicked part, with
// the caption and, when not empty, the hint as its tooltip; destroyed when closed.
void ShowChartEditor(QWidget* owner, SeriesCatalogue& catalogue, ChartId chartId,
                     ChartWidget* chart, const ChartPart& part, const QString& caption,
                     const QString& hint, std::function<void()> redraw = {});

} // namespace vkt
