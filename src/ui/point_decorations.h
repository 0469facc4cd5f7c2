// The points of a series that carry a text label or their own colour ("?!" in maroon
// on a suspicious temperature level, the time labels of a trajectory): their markers
// in their own colour and their labels, drawn over the series. A label that would
// cover one drawn before it is left out, so a dense trajectory stays readable.
#pragma once

#include "charts/series.h"

#include <qcustomplot.h>

#include <vector>

namespace vkt {

class PointDecorations : public QCPLayerable {
public:
    PointDecorations(QCustomPlot* plot, QCPAxis* keyAxis, QCPAxis* valueAxis);

    // Takes the labelled and own-coloured points of the series.
    void Update(const ChartSeries& series);
    int Count() const { return static_cast<int>(points_.size()); }
    // Labels drawn by the last replot.
    int LabelsDrawn() const { return labelsDrawn_; }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;
    QRect clipRect() const override;

private:
    // Labels share one text pool; a trajectory labels every point.
    struct Decoration {
        double x;
        double y;
        std::uint32_t labelStart;
        std::uint32_t labelSize;
        Colour colour;
        bool ownColour;
    };
    class LabelPlaces;

    QCPAxis* keyAxis_;
    QCPAxis* valueAxis_;
    SeriesLook look_;
    std::vector<Decoration> points_;
    QString labels_;
    int labelsDrawn_ = 0;
};

} // namespace vkt
