/*
 * Opens the modal chart editor on the part of the chart that was double-clicked and redraws the
 * view during and after editing. The 2D charts go through ChartWidget, while a chart id without
 * one is handled through its plain view widget.
 */
#include "ui/charts/chart_double_click.h"

#include "commands/session.h"
#include "ui/charts/chart_editor.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_set.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/chart_window.h"
#include "ui/charts/track_view_3d.h"

#include <QTabWidget>

namespace vkt {
namespace {
const QString kEditorHint = QStringLiteral("Редактор диаграмм");
} // namespace

QString ChartEditorCaption(const ChartWindow& window) {
    const QTabWidget& pages = window.pages;
    return window.frame.windowTitle() + QLatin1Char(':') + pages.tabText(pages.currentIndex());
}

void chtDblClick(const ChartWindow& window, ChartId chartId, const ChartInteraction* interaction) {
    ChartWidget* chart = window.charts.Chart(chartId);
    SeriesCatalogue& catalogue = window.session.Series();
    // The part is looked up where the mouse was last pressed; without a chart or an interaction a
    // default ChartPart is passed.
    const ChartPart part =
        chart && interaction ? chart->PartAt(interaction->LastPressPosition()) : ChartPart{};
    QWidget* view = window.charts.ChartView(chartId);
    // Capturing the window by reference is sound because ShowChartEditor returns only after the
    // dialog has closed.
    ShowChartEditor(&window.frame, catalogue, chartId, chart, part, ChartEditorCaption(window),
                    kEditorHint, [&window, chartId, view] {
                        if (chartId == ChartId::Chrt3D)
                            window.charts.View3D().Sync(); // the series looks as edited
                        view->update();
                    });
    if (chart)
        chart->Replot();
    else if (view)
        view->update();
}

} // namespace vkt
