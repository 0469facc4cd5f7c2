#include "analysis/parcel.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

#include <algorithm>
#include <cmath>

namespace vkt {

namespace {

constexpr double LiftedIndexPressure = 500.0; // hPa

// One point of the lift: -ln p, p, the parcel's temperature (K), the virtual-temperature
// excess of the parcel over the environment (K) and the environment's height (gpm).
struct LiftPoint {
    double x = 0;
    double p = 0;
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
// LCL, saturated on the pseudo-adiabat above it. The pseudo-adiabat is integrated in RK4
// steps of at most 5 hPa whatever the levels' spacing, and read between the steps' ends
// by cubic Hermite interpolation in ln p with the slopes there (the RK4's dense output):
// a 1 Hz ascent costs the steps of a 5 hPa one.
class RisingParcel {
public:
    RisingParcel(const ParcelStart& start, const Lcl& lcl)
        : start_(start), lcl_(lcl),
          mixingRatio_(DewPointMixingRatio(start.td - ZeroCelsius, start.p)),
          above_{lcl.p, LogPressureCoordinate(lcl.p), lcl.t, MoistAdiabatSlope(lcl.p, lcl.t)} {}

    // Temperature at p, of coordinate x = -ln p (at or above every pressure asked before
    // when above the LCL).
    double TemperatureAt(double p, double x) {
        if (p >= lcl_.p)
            return p == lcl_.p ? lcl_.t : start_.t * std::pow(p / start_.p, Kappa);
        while (p < above_.p)
            Advance();
        return Interpolated(p, x);
    }

    double VirtualTemperatureAt(double p, double t) const {
        return VirtualTemperature(t, p >= lcl_.p ? mixingRatio_ : SaturationMixingRatio(t, p));
    }

private:
    struct Node {
        double p, x, t, slope; // x = -ln p, slope dT/d ln p
    };

    void Advance() {
        below_ = above_;
        const double p = std::max(below_.p - MoistAdiabatStep, 0.5 * below_.p);
        const double t = MoistAdiabatRungeKuttaStep(below_.p, below_.t, below_.slope, p);
        above_ = {p, LogPressureCoordinate(p), t, MoistAdiabatSlope(p, t)};
    }

    double Interpolated(double p, double x) const {
        if (p == above_.p)
            return above_.t;
        const double h = below_.x - above_.x; // the step in ln p
        const double s = (x - below_.x) / (above_.x - below_.x);
        const double s2 = s * s;
        const double s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * below_.t + (s3 - 2 * s2 + s) * h * below_.slope +
               (-2 * s3 + 3 * s2) * above_.t + (s3 - s2) * h * above_.slope;
    }

    ParcelStart start_;
    Lcl lcl_;
    double mixingRatio_;
    Node below_{}; // the moist ascent's last step, from below_ to above_
    Node above_;
};

// The path of the parcel on the environment's levels above its start, with its start and
// its LCL inserted; the index of the LCL's point in it; its temperature at 500 hPa.
struct Lift {
    std::vector<LiftPoint> points;
    std::size_t lclIndex = 0;
    std::optional<double> t500; // K, the parcel at 500 hPa
};

Lift LiftThrough(const Environment& environment, const ParcelStart& start, const Lcl& lcl) {
    RisingParcel parcel(start, lcl);
    Lift lift;
    const Column& tv = environment.tv;
    lift.points.reserve(tv.Size() + 2);
    const auto add = [&](double x, double p, double tvEnvironment, double z) {
        if (!lift.t500 && p <= LiftedIndexPressure && start.p >= LiftedIndexPressure)
            lift.t500 = parcel.TemperatureAt(LiftedIndexPressure,
                                             LogPressureCoordinate(LiftedIndexPressure));
        const double t = parcel.TemperatureAt(p, x);
        lift.points.push_back({x, p, t, parcel.VirtualTemperatureAt(p, t) - tvEnvironment, z});
    };
    const auto addInterpolated = [&](double p) {
        const double x = LogPressureCoordinate(p);
        add(x, p, *tv.At(x), *environment.z.At(x));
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
        add(x, environment.p[i], tv.Value(i), environment.z.Value(i));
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

void Buoyancy(const Lift& lift, const LevelPoint& lclPoint, ParcelResult& result) {
    AnalysisNotes& notes = result.notes;
    const std::vector<LiftPoint>& points = lift.points;
    if (lift.lclIndex >= points.size()) {
        notes.push_back(
            {NoteReason::EndsBelowLcl, "the sounding ends below the LCL: no LFC, EL, CAPE or CIN"});
        return;
    }
    const std::optional<FreeConvection> lfc = FindLfc(lift, lclPoint);
    if (!lfc) {
        notes.push_back(
            {NoteReason::NoLfc, "no LFC: the parcel stays colder than the air; CAPE and CIN 0"});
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
        notes.push_back({NoteReason::WarmerAtTop,
                         "still warmer than the air at the sounding's top: no EL, "
                         "CAPE up to the top"});
    result.cape = DryAirGasConstant * SignedArea(points, lfc->x, xTop, 1.0);
    result.cin = DryAirGasConstant * SignedArea(points, points.front().x, lfc->x, -1.0);
}

} // namespace

std::optional<double> LiftedTemperature(const ParcelStart& start, double p) {
    const std::optional<Lcl> lcl = LiftingCondensationLevel(start.p, start.t, start.td);
    if (!lcl)
        return std::nullopt;
    if (p >= lcl->p)
        return start.t * std::pow(p / start.p, Kappa);
    return MoistAdiabatTemperature(lcl->p, lcl->t, p);
}

ParcelResult LiftParcel(const Environment& environment, const ParcelStart& start) {
    ParcelResult result;
    const std::optional<Lcl> lcl = LiftingCondensationLevel(start.p, start.t, start.td);
    if (!lcl || !environment.tv.Covers(LogPressureCoordinate(start.p))) {
        result.notes.push_back({NoteReason::NoLcl, "no LCL can be found for it"});
        return result;
    }
    const LevelPoint lclPoint{lcl->p, start.z + lcl->heightAboveParcel, lcl->t - ZeroCelsius};
    result.lcl = lclPoint;
    const Lift lift = LiftThrough(environment, start, *lcl);
    result.path.reserve(lift.points.size());
    for (const LiftPoint& point : lift.points)
        result.path.emplace_back(point.p, point.t - ZeroCelsius);
    Buoyancy(lift, lclPoint, result);
    const std::optional<double> air = environment.t.At(LogPressureCoordinate(LiftedIndexPressure));
    if (start.p < LiftedIndexPressure)
        result.notes.push_back(
            {NoteReason::StartsAbove500hPa, "starts above 500 hPa: no lifted index"});
    else if (!air || !lift.t500)
        result.notes.push_back({NoteReason::DoesNotReach500hPa,
                                "the sounding does not reach 500 hPa: no lifted index"});
    else
        result.liftedIndex = *air - *lift.t500;
    return result;
}

} // namespace vkt
