#include "diagram/profile_lookup.h"

#include <algorithm>
#include <cmath>

namespace vkt {

template <class Value>
std::optional<double> ProfileLookup::Interpolate(double p, Value value) const {
    if (levels_.empty() || !(p > 0))
        return std::nullopt;
    // First level with a pressure not above p (levels fall in pressure).
    const auto upper = std::lower_bound(
        levels_.begin(), levels_.end(), p,
        [](const SoundingLevel& level, double pressure) { return level.p > pressure; });
    if (upper == levels_.end())
        return std::nullopt;
    if (upper->p == p || upper == levels_.begin())
        return upper->p == p ? value(*upper) : std::nullopt;
    const SoundingLevel& lower = *(upper - 1);
    const std::optional<double> a = value(lower);
    const std::optional<double> b = value(*upper);
    if (!a || !b)
        return std::nullopt;
    const double fraction = std::log(lower.p / p) / std::log(lower.p / upper->p);
    return *a + (*b - *a) * fraction;
}

std::optional<double> ProfileLookup::Temperature(double p) const {
    return Interpolate(p, [](const SoundingLevel& level) { return std::optional(level.t); });
}

std::optional<double> ProfileLookup::DewPoint(double p) const {
    return Interpolate(p, [](const SoundingLevel& level) { return level.td; });
}

std::optional<double> ProfileLookup::Height(double p) const {
    return Interpolate(p, [](const SoundingLevel& level) { return std::optional(level.z); });
}

std::optional<double> ProfileLookup::PressureAtHeight(double z) const {
    for (std::size_t i = 1; i < levels_.size(); ++i) {
        const SoundingLevel& a = levels_[i - 1];
        const SoundingLevel& b = levels_[i];
        if ((z - a.z) * (z - b.z) > 0 || a.z == b.z)
            continue;
        const double fraction = (z - a.z) / (b.z - a.z);
        return a.p * std::pow(b.p / a.p, fraction);
    }
    return std::nullopt;
}

int ProfileLookup::NearestLevel(double p) const {
    int nearest = -1;
    double best = 0;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const double distance = std::abs(std::log(levels_[i].p / p));
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest;
}

} // namespace vkt
