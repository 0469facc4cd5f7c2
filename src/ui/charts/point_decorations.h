// The points of a series that carry a text label or their own colour ("?!" in maroon
// on a suspicious temperature, the time labels of a trajectory): their markers in their
// own colour and their labels, drawn over the series. A label is drawn only whole
// inside the plot and where it covers no label drawn before it, so a dense trajectory
// stays readable; the labels of flags ("?!") only where they cover no other flag's
// label at all, so a dense cluster of flags shows its markers alone.
#pragma once

#include "charts/series.h"

#include <qcustomplot.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vkt {

class PointDecorations;

// The label rectangles placed on a chart so far, found by the cells (one label height
// square) they touch, and the pixels of the decorated points of every series of the
// chart (a label over them would hide a track). The chart empties it before each
// drawing, so that the labels of all its series keep apart and off their tracks.
class LabelPlaces {
public:
    explicit LabelPlaces(int cell = 16) : cell_(std::max(1, cell)) {}

    void Clear();
    void Add(const QRect& box);
    // Whether the rectangle overlaps a placed one other than the one numbered except.
    bool Overlaps(const QRect& box, int except = -1) const;

    // The series whose points labels keep off.
    void AddSeries(const PointDecorations* series);
    void RemoveSeries(const PointDecorations* series);
    bool CoversPoints(const QRect& box);

private:
    template <class Visit> void ForCells(const QRect& box, int cell, Visit&& visit) const;
    static long long Key(int cx, int cy);

    int cell_;
    std::vector<QRect> boxes_;
    std::unordered_map<long long, std::vector<int>> cells_;
    std::vector<const PointDecorations*> series_;
    std::unordered_set<long long> points_; // taken at the first look of a drawing
    bool pointsTaken_ = false;
};

class PointDecorations : public QCPLayerable {
public:
    // placed: the labels of the chart's other series, shared by all of them.
    PointDecorations(QCustomPlot* plot, QCPAxis* keyAxis, QCPAxis* valueAxis, LabelPlaces& placed);
    ~PointDecorations() override;
    PointDecorations(const PointDecorations&) = delete;
    PointDecorations& operator=(const PointDecorations&) = delete;

    // Takes the labelled and own-coloured points of the series.
    void Update(const ChartSeries& series);
    int Count() const { return static_cast<int>(points_.size()); }
    // Where the last replot drew labels.
    const std::vector<QRect>& DrawnLabels() const { return drawn_; }

    // The decorated point with a label nearest to the pixel position within tolerance
    // pixels; -1 when none.
    int LabelledAt(QPointF position, double tolerance) const;
    QString Label(int index) const;
    double X(int index) const { return points_[static_cast<std::size_t>(index)].x; }
    double Y(int index) const { return points_[static_cast<std::size_t>(index)].y; }
    // Where the decorated points are drawn now.
    std::vector<QPoint> Pixels() const;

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
    struct PlacedLabel {
        std::size_t point;
        QRect box;
    };

    std::vector<PlacedLabel> CandidateLabels(const QFontMetrics& metrics);

    QCPAxis* keyAxis_;
    QCPAxis* valueAxis_;
    LabelPlaces& placed_;
    SeriesLook look_;
    std::vector<Decoration> points_;
    QString labels_;
    std::vector<QRect> drawn_;
};

} // namespace vkt
