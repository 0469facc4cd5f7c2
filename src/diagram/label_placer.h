// Places text labels on a picture so that none overlaps another, an obstacle (a mark, a
// stretch of a curve) or the plot's edge: a label lies wholly inside the plot or wholly
// outside it, and inside the picture. Labels are placed in the order asked; one that finds
// no free place is left out, so dense families of lines stay readable at any size.
#pragma once

#include "diagram/diagram_view.h"

#include <optional>
#include <utility>
#include <vector>

namespace vkt {

struct PixelSize {
    double width = 0;
    double height = 0;
};

// The box of a text of the size whose anchor point is at, aligned by the fractions of
// its size left of and above the anchor (0: the anchor is its left or top edge, 0.5 its
// centre, 1 its right or bottom edge).
PixelRect BoxAt(PixelPoint at, PixelSize size, double leftOfAnchor, double aboveAnchor);

bool Overlap(const PixelRect& a, const PixelRect& b);

// Where the segment a-b lies in the rectangle, as fractions along it from a (Liang-Barsky);
// none when it misses the rectangle.
std::optional<std::pair<double, double>> ClipFractions(PixelPoint a, PixelPoint b,
                                                       const PixelRect& r);

class LabelPlacer {
public:
    // gap: the free pixels kept between labels and around the plot's edge.
    LabelPlacer(PixelRect picture, PixelRect plot, double gap = 1);

    void AddObstacle(const PixelRect& box);
    // A polyline no label may cover (a curve), from its points in pixels.
    void AddObstacleLine(const std::vector<PixelPoint>& points);

    bool IsFree(const PixelRect& box) const;
    // Takes the box when it is free.
    bool Take(const PixelRect& box);
    // The first free one of the box moved by whole steps (0, +step, -step, +2 step ...)
    // up to reach steps away, taken; none when every one is taken.
    std::optional<PixelRect> TakeNear(const PixelRect& box, PixelPoint step, int reach);

    // A label of the size beside a point: right above, right below, left above or left
    // below it, offset pixels away, the first free one taken; none when all are taken.
    std::optional<PixelRect> TakeBeside(PixelPoint point, PixelSize size, double offset);

    const std::vector<PixelRect>& Taken() const { return taken_; }

private:
    struct Segment {
        PixelPoint a, b;
        PixelRect bounds;
    };
    bool Crosses(const PixelRect& box) const;

    PixelRect picture_;
    PixelRect plot_;
    double gap_;
    std::vector<PixelRect> taken_;
    std::vector<PixelRect> obstacles_;
    std::vector<Segment> segments_;
};

} // namespace vkt
