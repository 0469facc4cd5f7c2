#include "diagram/label_placer.h"

#include <algorithm>
#include <cmath>

namespace vkt {
namespace {

PixelRect Grown(const PixelRect& box, double by) {
    return {box.left - by, box.top - by, box.width + 2 * by, box.height + 2 * by};
}

bool Within(const PixelRect& inner, const PixelRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

} // namespace

PixelRect BoxAt(PixelPoint at, PixelSize size, double leftOfAnchor, double aboveAnchor) {
    return {at.x - size.width * leftOfAnchor, at.y - size.height * aboveAnchor, size.width,
            size.height};
}

std::optional<std::pair<double, double>> ClipFractions(PixelPoint a, PixelPoint b,
                                                       const PixelRect& r) {
    double enter = 0;
    double leave = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - r.left, r.Right() - a.x, a.y - r.top, r.Bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double f = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, f);
        else
            leave = std::min(leave, f);
    }
    if (enter > leave)
        return std::nullopt;
    return std::pair{enter, leave};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

LabelPlacer::LabelPlacer(PixelRect picture, PixelRect plot, double gap)
    : picture_(picture), plot_(plot), gap_(gap) {}

void LabelPlacer::AddObstacle(const PixelRect& box) {
    obstacles_.push_back(box);
}

void LabelPlacer::AddObstacleLine(const std::vector<PixelPoint>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PixelPoint a = points[i - 1];
        const PixelPoint b = points[i];
        if (!std::isfinite(a.x + a.y + b.x + b.y))
            continue;
        const PixelRect bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                               std::abs(b.y - a.y)};
        segments_.push_back({a, b, bounds});
    }
}

bool LabelPlacer::Crosses(const PixelRect& box) const {
    return std::any_of(segments_.begin(), segments_.end(), [&](const Segment& s) {
        return s.bounds.left <= box.Right() && box.left <= s.bounds.Right() &&
               s.bounds.top <= box.Bottom() && box.top <= s.bounds.Bottom() &&
               ClipFractions(s.a, s.b, box).has_value();
    });
}

bool LabelPlacer::IsFree(const PixelRect& box) const {
    if (!(std::isfinite(box.left) && std::isfinite(box.top)) || !Within(box, picture_))
        return false;
    // Wholly inside the plot, clear of its edge, or wholly outside it.
    if (!Within(Grown(box, gap_), plot_) && Overlap(Grown(box, gap_), plot_))
        return false;
    const PixelRect kept = Grown(box, gap_);
    const auto meets = [&](const PixelRect& other) { return Overlap(kept, other); };
    return std::none_of(taken_.begin(), taken_.end(), meets) &&
           std::none_of(obstacles_.begin(), obstacles_.end(), meets) && !Crosses(box);
}

bool LabelPlacer::Take(const PixelRect& box) {
    if (!IsFree(box))
        return false;
    taken_.push_back(box);
    return true;
}

std::optional<PixelRect> LabelPlacer::TakeNear(const PixelRect& box, PixelPoint step, int reach) {
    for (int k = 0; k <= 2 * reach; ++k) {
        const int steps = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
        PixelRect moved = box;
        moved.left += step.x * steps;
        moved.top += step.y * steps;
        if (Take(moved))
            return moved;
    }
    return std::nullopt;
}

std::optional<PixelRect> LabelPlacer::TakeBeside(PixelPoint point, PixelSize size, double offset) {
    const struct {
        double dx, dy, left, above;
    } sides[] = {{offset, -offset, 0, 1},
                 {offset, offset, 0, 0},
                 {-offset, -offset, 1, 1},
                 {-offset, offset, 1, 0}};
    for (const auto& side : sides) {
        const PixelRect box =
            BoxAt({point.x + side.dx, point.y + side.dy}, size, side.left, side.above);
        if (Take(box))
            return box;
    }
    return std::nullopt;
}

} // namespace vkt
