// The cross-hair of a chart: two dashed lines through the mouse position across the plot
// area, on a buffered layer of their own, so that following the mouse redraws only
// them and not the chart.
#pragma once

#include <QPointF>

class QCPItemStraightLine;
class QCPLayer;
class QCustomPlot;

namespace vkt {

class CrossHair {
public:
    explicit CrossHair(QCustomPlot& plot);

    // Through the position; false, and left as it is, when the position is outside the
    // plot area.
    bool Show(QPointF position);
    // True when it was shown.
    bool Hide();
    // The chart was drawn: the layer has a paint buffer of the chart's size.
    void Drawn() { buffered_ = true; }
    // The chart was resized: its paint buffers are made anew at the next redraw.
    void Resized() { buffered_ = false; }

private:
    QCustomPlot& plot_;
    QCPLayer* layer_ = nullptr;
    QCPItemStraightLine* vertical_ = nullptr;
    QCPItemStraightLine* horizontal_ = nullptr;
    bool buffered_ = false;
};

} // namespace vkt
