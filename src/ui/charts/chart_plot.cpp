/*
 * Lays the plot out anew when resized, or on a hidden page only sets its viewport.
 */
#include "ui/charts/chart_plot.h"

namespace vkt {

ChartPlot::ChartPlot(QWidget* parent) : QCustomPlot(parent) {}

void ChartPlot::ReleasePaintBuffers() {
    mPaintBuffers.clear();
}

bool ChartPlot::OnHiddenPage() const {
    return window()->isVisible() && !isVisible();
}

void ChartPlot::resizeEvent(QResizeEvent* event) {
    if (OnHiddenPage()) {
        setViewport(rect());
        ReleasePaintBuffers();
        emit ResizedWhileHidden();
        return;
    }
    // Taken before the base class handles the resize, after which the old size is gone.
    const QSizeF before(axisRect()->rect().size());
    QCustomPlot::resizeEvent(event);
    updateLayout();
    emit Resized(before);
}

} // namespace vkt
