/*
 * Gives each 2D chart of the window a ChartInteraction and turns its signals into status bar text
 * and context menus; the 3D view is connected for its menu alone. EditChart passes a chart's
 * interaction on to chtDblClick.
 */
#include "ui/charts/chart_interactions.h"

#include "commands/session.h"
#include "ui/charts/chart_context_menu.h"
#include "ui/charts/chart_double_click.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_set.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/chart_window.h"
#include "ui/charts/track_view_3d.h"

#include <QStatusBar>

namespace vkt {

ChartInteractions::ChartInteractions(const ChartWindow& window, QObject* parent)
    : QObject(parent), window_(window), interactions_(ChartCount, nullptr) {
    SeriesCatalogue& catalogue = window_.session.Series();
    for (ChartWidget* chart : window_.charts.Charts()) {
        if (!chart)
            continue;
        auto* interaction = new ChartInteraction(*chart, catalogue);
        // Stored by chart id rather than by order of creation; an id without a ChartWidget keeps
        // its nullptr.
        interactions_[static_cast<std::size_t>(chart->Chart())] = interaction;
        connect(interaction, &ChartInteraction::AxisValuesChanged, this,
                [this](const QString& text) { window_.status.showMessage(text); });
        connect(interaction, &ChartInteraction::ContextMenuRequested, this,
                [this, chart, interaction](QPoint at) {
                    // popup() returns while the menu is still open, so the menu lives on the heap
                    // and WA_DeleteOnClose frees it. Without that, each right click would leave
                    // one more menu behind.
                    QMenu* menu = BuildChartContextMenu(window_, *chart, *interaction, chart);
                    menu->setAttribute(Qt::WA_DeleteOnClose);
                    menu->popup(at);
                });
    }
    connect(&window_.charts.View3D(), &TrackView3D::ContextMenuRequested, this, [this](QPoint at) {
        QMenu* menu = BuildTrackViewContextMenu(window_, window_.charts.View3D());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
}

void ChartInteractions::EditChart(ChartId chart) {
    chtDblClick(window_, chart, Interaction(chart));
}

ChartInteraction* ChartInteractions::Interaction(ChartId chart) const {
    return interactions_[static_cast<std::size_t>(chart)];
}

} // namespace vkt
