// A sounding's values between its levels, interpolated linearly in ln p (heights to
// pressures linearly in height), as the diagram needs them under the mouse, at the
// marks and along the parcel. The sounding's levels run from the highest pressure up.
#pragma once

#include "analysis/sounding.h"

#include <optional>

namespace vkt {

class ProfileLookup {
public:
    explicit ProfileLookup(const Sounding& sounding) : levels_(sounding.levels) {}

    // None outside the sounding's pressures (or where a bounding level lacks the value).
    std::optional<double> Temperature(double p) const;
    std::optional<double> DewPoint(double p) const;
    std::optional<double> Height(double p) const;
    // The pressure at a height (gpm), none outside the sounding's heights.
    std::optional<double> PressureAtHeight(double z) const;
    // The level nearest to p in ln p; -1 for an empty sounding.
    int NearestLevel(double p) const;

private:
    template <class Value> std::optional<double> Interpolate(double p, Value value) const;

    const std::vector<SoundingLevel>& levels_;
};

} // namespace vkt
