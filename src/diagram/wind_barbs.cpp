#include "diagram/wind_barbs.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vkt {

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

std::vector<int> BarbLevels(std::span<const double> rows, double spacing) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::erase_if(order, [&](int i) { return !std::isfinite(rows[static_cast<std::size_t>(i)]); });
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return rows[static_cast<std::size_t>(a)] > rows[static_cast<std::size_t>(b)];
    });
    std::vector<int> taken;
    for (int i : order) {
        const double row = rows[static_cast<std::size_t>(i)];
        if (taken.empty() || rows[static_cast<std::size_t>(taken.back())] - row >= spacing)
            taken.push_back(i);
    }
    return taken;
}

} // namespace vkt
