#include "analysis/parcel.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

#include <algorithm>
#include <cmath>

namespace vkt {

namespace {

constexpr double LiftedIndexPressure = 500.0; // hPa

// One point of the lift: -ln p, the parcel's temperature (K), the virtual-temperature
// excess of the parcel over the environment (K) and the environment's height (gpm).
struct LiftPoint {
    double x = 0;
    double t = 0;
    double excess = 0;
    double z = 0;
};

double Pressure(double x) {
    return std::exp(-x);
}

double Share(double from, double to, double at) {
    return to == from ? 0.0 : (at - from) / (to - from);
}

double Between(double a, double b, double share) {
    return a + share * (b - a);
}

// The parcel rising through the environment: dry with its starting mixing ratio up to the
// LCL, saturated on the pseudo-adiabat above it.
class RisingParcel {
public:
    RisingParcel(const ParcelStart& start, const Lcl& lcl)
        : start_(start), lcl_(lcl),
          mixingRatio_(MixingRatio(SaturationVapourPressure(start.td - ZeroCelsius), start.p)),
          p_(lcl.p), t_(lcl.t) {}

    // Temperature at p (at or above every pressure asked before when above the LCL).
    double TemperatureAt(double p) {
        if (p >= lcl_.p)
            return p == lcl_.p ? lcl_.t : start_.t * std::pow(p / start_.p, Kappa);
        t_ = MoistAdiabatTemperature(p_, t_, p);
        p_ = p;
        return t_;
    }

    double VirtualTemperatureAt(double p, double t) const {
        return VirtualTemperature(t, p >= lcl_.p ? mixingRatio_ : SaturationMixingRatio(t, p));
    }

private:
    ParcelStart start_;
    Lcl lcl_;
    double mixingRatio_;
    double p_; // where the moist ascent has got to
    double t_;
};

std::string Prefixed(std::string_view name, std::string_view text) {
    std::string note(name);
    note += ": ";
    note += text;
    return note;
}

// The path of the parcel on the environment's levels above its start, with its start and
// its LCL inserted; the index of the LCL's point in it.
struct Lift {
    std::vector<LiftPoint> points;
    std::size_t lclIndex = 0;
};

Lift LiftThrough(const Environment& environment, const ParcelStart& start, const Lcl& lcl) {
    RisingParcel parcel(start, lcl);
    Lift lift;
    const Column& tv = environment.tv;
    const auto add = [&](double p, double tvEnvironment, double z) {
        const double t = parcel.TemperatureAt(p);
        lift.points.push_back(
            {LogPressureCoordinate(p), t, parcel.VirtualTemperatureAt(p, t) - tvEnvironment, z});
    };
    const auto addInterpolated = [&](double p) {
        const double x = LogPressureCoordinate(p);
        add(p, *tv.At(x), *environment.z.At(x));
    };
    const double xStart = LogPressureCoordinate(start.p);
    addInterpolated(start.p);
    bool lclAdded = lcl.p >= start.p;
    const double xLcl = LogPressureCoordinate(std::min(lcl.p, start.p));
    for (std::size_t i = 0; i < tv.Size(); ++i) {
        const double x = tv.X(i);
        if (x <= xStart)
            continue;
        if (!lclAdded && x >= xLcl) {
            lclAdded = true;
            lift.lclIndex = lift.points.size();
            if (x > xLcl)
                addInterpolated(lcl.p);
        }
        add(Pressure(x), tv.Value(i), environment.z.Value(i));
    }
    if (!lclAdded)
        lift.lclIndex = lift.points.size(); // above the sounding's top
    return lift;
}

// The point where the excess crosses zero between points a and b (linear in ln p).
LevelPoint CrossingPoint(const LiftPoint& a, const LiftPoint& b) {
    const double share = Share(a.excess, b.excess, 0.0);
    const double x = Between(a.x, b.x, share);
    return {Pressure(x), Between(a.z, b.z, share), Between(a.t, b.t, share) - ZeroCelsius};
}

// The integral of the excess's part of one sign (positive, or negative with sign -1) over
// -ln p from xFrom to xTo, the excess linear between the points (the trapezoid rule with
// the crossings inserted).
double SignedArea(const std::vector<LiftPoint>& points, double xFrom, double xTo, double sign) {
    double area = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const LiftPoint& a = points[i];
        const LiftPoint& b = points[i + 1];
        const double xa = std::max(a.x, xFrom);
        const double xb = std::min(b.x, xTo);
        if (!(xb > xa))
            continue;
        const double da = sign * Between(a.excess, b.excess, Share(a.x, b.x, xa));
        const double db = sign * Between(a.excess, b.excess, Share(a.x, b.x, xb));
        if (da >= 0 && db >= 0)
            area += (xb - xa) * (da + db) / 2;
        else if (da > 0)
            area += (xb - xa) * Share(da, db, 0.0) * da / 2;
        else if (db > 0)
            area += (xb - xa) * (1.0 - Share(da, db, 0.0)) * db / 2;
    }
    return sign * area;
}

struct FreeConvection {
    std::size_t from = 0; // the LFC lies on the segment from this point (or at it)
    LevelPoint level;
    double x = 0;
};

std::optional<FreeConvection> FindLfc(const Lift& lift, const LevelPoint& lclPoint) {
    const std::vector<LiftPoint>& points = lift.points;
    const std::size_t c = lift.lclIndex;
    if (points[c].excess > 0)
        return FreeConvection{c, lclPoint, points[c].x};
    for (std::size_t i = c; i + 1 < points.size(); ++i)
        if (points[i].excess <= 0 && points[i + 1].excess > 0) {
            const LevelPoint level = CrossingPoint(points[i], points[i + 1]);
            return FreeConvection{i, level, LogPressureCoordinate(level.p)};
        }
    return std::nullopt;
}

// The highest crossing above the LFC where the parcel becomes colder; nothing when the
// parcel is still warmer at the top.
std::optional<LevelPoint> FindEl(const std::vector<LiftPoint>& points, std::size_t from) {
    if (points.back().excess > 0)
        return std::nullopt;
    for (std::size_t i = points.size() - 1; i > from; --i)
        if (points[i - 1].excess > 0 && points[i].excess <= 0)
            return CrossingPoint(points[i - 1], points[i]);
    return std::nullopt;
}

void Buoyancy(const Lift& lift, const LevelPoint& lclPoint, ParcelResult& result,
              std::string_view name, std::vector<std::string>& notes) {
    const std::vector<LiftPoint>& points = lift.points;
    if (lift.lclIndex >= points.size()) {
        notes.push_back(Prefixed(name, "the sounding ends below the LCL: no LFC, EL, CAPE or CIN"));
        return;
    }
    const std::optional<FreeConvection> lfc = FindLfc(lift, lclPoint);
    if (!lfc) {
        notes.push_back(
            Prefixed(name, "no LFC: the parcel stays colder than the air; CAPE and CIN 0"));
        result.cape = 0.0;
        result.cin = 0.0;
        return;
    }
    result.lfc = lfc->level;
    result.el = FindEl(points, lfc->from);
    double xTop = points.back().x;
    if (result.el)
        xTop = LogPressureCoordinate(result.el->p);
    else
        notes.push_back(Prefixed(name, "still warmer than the air at the sounding's top: no EL, "
                                       "CAPE up to the top"));
    result.cape = DryAirGasConstant * SignedArea(points, lfc->x, xTop, 1.0);
    result.cin = DryAirGasConstant * SignedArea(points, points.front().x, lfc->x, -1.0);
}

} // namespace

Environment EnvironmentOf(const Sounding& sounding) {
    Environment environment;
    for (const SoundingLevel& level : sounding.levels) {
        const double x = LogPressureCoordinate(level.p);
        const double t = level.t + ZeroCelsius;
        const double w = level.td ? MixingRatio(SaturationVapourPressure(*level.td), level.p) : 0.0;
        environment.t.Add(x, t);
        environment.tv.Add(x, level.td ? VirtualTemperature(t, w) : t);
        environment.z.Add(x, level.z);
    }
    return environment;
}

std::optional<double> LiftedTemperature(const ParcelStart& start, double p) {
    const std::optional<Lcl> lcl = LiftingCondensationLevel(start.p, start.t, start.td);
    if (!lcl)
        return std::nullopt;
    if (p >= lcl->p)
        return start.t * std::pow(p / start.p, Kappa);
    return MoistAdiabatTemperature(lcl->p, lcl->t, p);
}

std::optional<double> LiftedIndex(const Environment& environment, const ParcelStart& start,
                                  std::string_view name, std::vector<std::string>& notes) {
    if (start.p < LiftedIndexPressure) {
        notes.push_back(Prefixed(name, "starts above 500 hPa: no lifted index"));
        return std::nullopt;
    }
    const std::optional<double> air = environment.t.At(LogPressureCoordinate(LiftedIndexPressure));
    if (!air) {
        notes.push_back(Prefixed(name, "the sounding does not reach 500 hPa: no lifted index"));
        return std::nullopt;
    }
    const std::optional<double> parcel = LiftedTemperature(start, LiftedIndexPressure);
    if (!parcel)
        return std::nullopt;
    return *air - *parcel;
}

ParcelResult LiftParcel(const Environment& environment, const ParcelStart& start,
                        std::string_view name, std::vector<std::string>& notes) {
    ParcelResult result;
    const std::optional<Lcl> lcl = LiftingCondensationLevel(start.p, start.t, start.td);
    if (!lcl || !environment.tv.Covers(LogPressureCoordinate(start.p))) {
        notes.push_back(Prefixed(name, "no LCL can be found for it"));
        return result;
    }
    const LevelPoint lclPoint{lcl->p, start.z + lcl->heightAboveParcel, lcl->t - ZeroCelsius};
    result.lcl = lclPoint;
    const Lift lift = LiftThrough(environment, start, *lcl);
    result.path.reserve(lift.points.size());
    for (const LiftPoint& point : lift.points)
        result.path.emplace_back(Pressure(point.x), point.t - ZeroCelsius);
    Buoyancy(lift, lclPoint, result, name, notes);
    result.liftedIndex = LiftedIndex(environment, start, name, notes);
    return result;
}

} // namespace vkt
