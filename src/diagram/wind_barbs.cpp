#include "diagram/wind_barbs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace vkt {
namespace {

constexpr double kFeatherLength = 9;
constexpr double kFeatherStep = 4;

PixelPoint Along(PixelPoint direction, double length) {
    return {direction.x * length, direction.y * length};
}

PixelPoint Sum(PixelPoint a, PixelPoint b) {
    return {a.x + b.x, a.y + b.y};
}

} // namespace

BarbFeathers FeathersOf(double speed) {
    constexpr double kHalfBarb = 2.5;
    if (!std::isfinite(speed) || speed < kHalfBarb / 2)
        return {};
    const long halves = std::lround(speed / kHalfBarb);
    BarbFeathers feathers;
    feathers.pennants = static_cast<int>(halves / 10);
    feathers.fullBarbs = static_cast<int>(halves % 10 / 2);
    feathers.halfBarb = halves % 2 == 1;
    return feathers;
}

BarbShape ShapeOf(double direction, double speed) {
    const BarbFeathers feathers = FeathersOf(speed);
    BarbShape shape;
    if (feathers.Calm() || !std::isfinite(direction))
        return shape;
    const double angle = direction * std::numbers::pi / 180;
    const PixelPoint along{std::sin(angle), -std::cos(angle)}; // toward the origin
    const PixelPoint across{-along.y, along.x};
    const PixelPoint feather =
        Sum(Along(across, 0.94 * kFeatherLength), Along(along, 0.34 * kFeatherLength));
    shape.lines.push_back({PixelPoint{0, 0}, Along(along, BarbLength)});
    double offset = BarbLength;
    for (int i = 0; i < feathers.pennants; ++i) {
        const PixelPoint root = Along(along, offset);
        const PixelPoint next = Along(along, offset - kFeatherStep * 1.5);
        shape.pennants.push_back({root, Sum(root, Along(across, kFeatherLength)), next});
        offset -= kFeatherStep * 2;
    }
    for (int i = 0; i < feathers.fullBarbs; ++i) {
        const PixelPoint root = Along(along, offset);
        shape.lines.push_back({root, Sum(root, feather)});
        offset -= kFeatherStep;
    }
    if (feathers.halfBarb) {
        if (offset == BarbLength)
            offset -= kFeatherStep; // a lone half barb stands off the staff's end
        const PixelPoint root = Along(along, offset);
        shape.lines.push_back({root, Sum(root, Along(feather, 0.5))});
    }
    return shape;
}

double RiseOf(const BarbShape& shape) {
    if (shape.Calm())
        return CalmRadius;
    double rise = 0;
    for (const auto& line : shape.lines)
        for (const PixelPoint& point : line)
            rise = std::max(rise, -point.y);
    for (const auto& pennant : shape.pennants)
        for (const PixelPoint& point : pennant)
            rise = std::max(rise, -point.y);
    return rise;
}

std::vector<int> BarbLevels(std::span<const BarbSite> sites, double spacing, double ceiling) {
    const auto site = [&](int i) -> const BarbSite& { return sites[static_cast<std::size_t>(i)]; };
    std::vector<int> order(sites.size());
    std::iota(order.begin(), order.end(), 0);
    std::erase_if(order, [&](int i) { return !std::isfinite(site(i).row); });
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return site(a).row > site(b).row; });
    std::vector<int> taken;
    for (int i : order) {
        const BarbSite& candidate = site(i);
        if (!taken.empty() && site(taken.back()).row - candidate.row < spacing)
            continue;
        if (candidate.row - RiseOf(ShapeOf(candidate.direction, candidate.speed)) < ceiling)
            continue;
        taken.push_back(i);
    }
    return taken;
}

} // namespace vkt
