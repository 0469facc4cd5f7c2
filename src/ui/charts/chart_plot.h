// The QCustomPlot a ChartWidget draws on. It gives its paint buffers back while the
// chart's page is hidden (hidden pages cost no memory) and, when resized, tells the
// chart the size its plot had before, so that the chart can keep its ranges and scale.
// Only ChartWidget knows of it: the rest of the window goes through the chart.
#pragma once

#include <qcustomplot.h>

namespace vkt {

class ChartPlot final : public QCustomPlot {
    Q_OBJECT
public:
    explicit ChartPlot(QWidget* parent);

    // Frees the paint buffers; the next redraw makes them anew.
    void ReleasePaintBuffers();
    // On a hidden page of a shown window.
    bool OnHiddenPage() const;
    // The layout of the plot for its present size, without drawing it.
    using QCustomPlot::updateLayout;

signals:
    // Resized while shown; plotBefore is the size of the plot area before the resize.
    void Resized(QSizeF plotBefore);
    // Resized on a hidden page: laid out for the new size, not drawn.
    void ResizedWhileHidden();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace vkt
