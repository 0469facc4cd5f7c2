#include "ui/charts/chart_double_click.h"

#include "ui/app/main_window.h"
#include "ui/charts/chart_editor.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"

#include <QTabWidget>

namespace vkt {
namespace {
const QString kEditorHint = QStringLiteral("Редактор диаграмм");
} // namespace

QString ChartEditorCaption(MainWindow& window) {
    const QTabWidget& pages = window.Pages();
    return window.windowTitle() + QLatin1Char(':') + pages.tabText(pages.currentIndex());
}

void chtDblClick(MainWindow& window, ChartId chartId, const ChartInteraction* interaction) {
    ChartWidget* chart = window.Chart(chartId);
    SeriesCatalogue& catalogue = window.CommandSession().Series();
    const ChartPart part =
        chart && interaction ? chart->PartAt(interaction->LastPressPosition()) : ChartPart{};
    QWidget* view = window.ChartView(chartId);
    ShowChartEditor(&window, catalogue, chartId, chart, part, ChartEditorCaption(window),
                    kEditorHint, [&window, chartId, view] {
                        if (chartId == ChartId::Chrt3D)
                            window.View3D().Sync(); // the series looks as edited
                        view->update();
                    });
    if (chart)
        chart->Replot();
    else if (view)
        view->update();
}

} // namespace vkt
