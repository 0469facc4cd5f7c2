#include "diagram/buoyancy_areas.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"
#include "diagram/profile_lookup.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vkt {
namespace {

struct BuoyancySample {
    double p = 0;
    double parcel = 0;      // Tv °C
    double environment = 0; // Tv °C
    double Excess() const { return parcel - environment; }
};

double Virtual(double tCelsius, double mixingRatio) {
    return VirtualTemperature(tCelsius + ZeroCelsius, mixingRatio) - ZeroCelsius;
}

// The parcel's temperature along its path at falling pressures, linear in ln p: a cursor
// that moves up the path as the pressures asked for fall.
class PathCursor {
public:
    explicit PathCursor(const std::vector<std::pair<double, double>>& path) : path_(path) {}

    std::optional<double> At(double p) {
        while (next_ < path_.size() && path_[next_].first > p)
            ++next_;
        if (next_ == 0 || next_ >= path_.size())
            return next_ < path_.size() && path_[next_].first == p
                       ? std::optional(path_[next_].second)
                       : std::nullopt;
        const auto [p1, t1] = path_[next_ - 1];
        const auto [p2, t2] = path_[next_];
        if (p1 == p2)
            return t2;
        return t1 + (t2 - t1) * std::log(p1 / p) / std::log(p1 / p2);
    }

private:
    const std::vector<std::pair<double, double>>& path_;
    std::size_t next_ = 0;
};

std::optional<double> EnvironmentVirtual(const ProfileLookup& lookup, double p) {
    const std::optional<double> t = lookup.Temperature(p);
    if (!t)
        return std::nullopt;
    const std::optional<double> td = lookup.DewPoint(p);
    const double w = td ? DewPointMixingRatio(*td, p) : 0.0;
    return Virtual(*t, w);
}

// Every pressure of the path and of the environment where both are known, falling.
std::vector<BuoyancySample> Samples(const Sounding& environment, const LiftedParcel& parcel) {
    std::vector<double> pressures;
    for (const auto& [p, t] : parcel.path)
        pressures.push_back(p);
    for (const SoundingLevel& level : environment.levels)
        pressures.push_back(level.p);
    if (parcel.lclPressure)
        pressures.push_back(*parcel.lclPressure);
    std::sort(pressures.begin(), pressures.end(), std::greater<>());
    pressures.erase(std::unique(pressures.begin(), pressures.end()), pressures.end());
    const ProfileLookup lookup(environment);
    PathCursor path(parcel.path);
    std::vector<BuoyancySample> samples;
    for (double p : pressures) {
        const std::optional<double> t = path.At(p);
        const std::optional<double> env = EnvironmentVirtual(lookup, p);
        if (t && env)
            samples.push_back({p, ParcelVirtualTemperature(parcel, p, *t), *env});
    }
    return samples;
}

// The samples with the crossings of the two profiles put in (linear in ln p).
std::vector<BuoyancySample> WithCrossings(const std::vector<BuoyancySample>& samples) {
    std::vector<BuoyancySample> all;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i > 0) {
            const BuoyancySample& a = samples[i - 1];
            const BuoyancySample& b = samples[i];
            if (a.Excess() * b.Excess() < 0) {
                const double f = a.Excess() / (a.Excess() - b.Excess());
                const double p = a.p * std::pow(b.p / a.p, f);
                const double t = a.environment + (b.environment - a.environment) * f;
                all.push_back({p, t, t});
            }
        }
        all.push_back(samples[i]);
    }
    return all;
}

bool Shaded(const LiftedParcel& parcel, double p, bool positive) {
    constexpr double kTolerance = 1e-6; // hPa: a crossing at the LFC or EL belongs to both
    if (positive)
        return p <= *parcel.lfcPressure + kTolerance &&
               (!parcel.elPressure || p >= *parcel.elPressure - kTolerance);
    return p >= *parcel.lfcPressure - kTolerance;
}

BuoyancyArea Outline(bool positive, const std::vector<BuoyancySample>& run) {
    BuoyancyArea area{positive, {}};
    for (const BuoyancySample& sample : run)
        area.outline.push_back({sample.p, sample.parcel});
    for (auto sample = run.rbegin(); sample != run.rend(); ++sample)
        area.outline.push_back({sample->p, sample->environment});
    return area;
}

} // namespace

double ParcelVirtualTemperature(const LiftedParcel& parcel, double p, double t) {
    const bool belowLcl = !parcel.lclPressure || p > *parcel.lclPressure;
    const double w = belowLcl ? parcel.mixingRatio : SaturationMixingRatio(t + ZeroCelsius, p);
    return Virtual(t, w);
}

std::vector<BuoyancyArea> BuoyancyAreas(const Sounding& environment, const LiftedParcel& parcel) {
    std::vector<BuoyancyArea> areas;
    if (!parcel.lfcPressure)
        return areas;
    const std::vector<BuoyancySample> samples = WithCrossings(Samples(environment, parcel));
    std::vector<BuoyancySample> run;
    bool runPositive = false;
    const auto close = [&] {
        const bool buoyant = std::any_of(run.begin(), run.end(),
                                         [](const BuoyancySample& s) { return s.Excess() != 0; });
        if (run.size() >= 2 && buoyant)
            areas.push_back(Outline(runPositive, run));
        run.clear();
    };
    for (const BuoyancySample& sample : samples) {
        const double excess = sample.Excess();
        if (excess == 0) { // a crossing ends one run and starts the next
            run.push_back(sample);
            close();
            run.push_back(sample);
            continue;
        }
        const bool positive = excess > 0;
        if (!Shaded(parcel, sample.p, positive)) {
            close();
            continue;
        }
        runPositive = positive;
        run.push_back(sample);
    }
    close();
    return areas;
}

} // namespace vkt
