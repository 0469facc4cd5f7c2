#include "ui/charts/chart_interactions.h"

#include "ui/app/main_window.h"
#include "ui/charts/chart_context_menu.h"
#include "ui/charts/chart_double_click.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"

#include <QStatusBar>

namespace vkt {

ChartInteractions::ChartInteractions(MainWindow& window)
    : QObject(&window), window_(window), interactions_(ChartCount, nullptr) {
    SeriesCatalogue& catalogue = window_.CommandSession().Series();
    for (ChartWidget* chart : window_.Charts()) {
        if (!chart)
            continue;
        auto* interaction = new ChartInteraction(*chart, catalogue);
        interactions_[static_cast<std::size_t>(chart->Chart())] = interaction;
        connect(interaction, &ChartInteraction::AxisValuesChanged, this,
                [this](const QString& text) { window_.statusBar()->showMessage(text); });
        connect(interaction, &ChartInteraction::ContextMenuRequested, this,
                [this, chart, interaction](QPoint at) {
                    QMenu* menu = BuildChartContextMenu(window_, *chart, *interaction, chart);
                    menu->setAttribute(Qt::WA_DeleteOnClose);
                    menu->popup(at);
                });
    }
    connect(&window_.View3D(), &TrackView3D::ContextMenuRequested, this, [this](QPoint at) {
        QMenu* menu = BuildTrackViewContextMenu(window_, window_.View3D());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
    connect(&window_, &MainWindow::ChartDoubleClicked, this,
            [this](ChartId chart) { chtDblClick(window_, chart, Interaction(chart)); });
}

ChartInteraction* ChartInteractions::Interaction(ChartId chart) const {
    return interactions_[static_cast<std::size_t>(chart)];
}

} // namespace vkt
