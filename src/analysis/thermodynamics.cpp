#include "analysis/thermodynamics.h"

#include "analysis/constants.h"

#include <boost/math/special_functions/lambert_w.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace vkt {

namespace {

constexpr double BoltonA = 6.112;     // hPa
constexpr double BoltonB = 17.67;     // 1
constexpr double BoltonC = 243.5;     // °C
constexpr double RompsTtrip = 273.16; // K
constexpr double RompsE0v = 2.3740e6; // J/kg
constexpr double RompsCvv = 1418.0;   // J/kg/K
constexpr double RompsCvl = 4119.0;   // J/kg/K

// Largest share of the pressure the vapour pressure may take in a mixing ratio.
constexpr double MaxVapourShare = 0.5;

} // namespace

double SaturationVapourPressure(double tCelsius) {
    // Below -150 °C there is no vapour to speak of; the formula's pole lies at -243.5 °C.
    constexpr double Coldest = -150.0;
    const double t = std::max(tCelsius, Coldest);
    return BoltonA * std::exp(BoltonB * t / (t + BoltonC));
}

double MixingRatio(double eHpa, double pHpa) {
    const double e = std::min(eHpa, MaxVapourShare * pHpa);
    return Epsilon * e / (pHpa - e);
}

double DewPointMixingRatio(double tdCelsius, double pHpa) {
    return MixingRatio(SaturationVapourPressure(tdCelsius), pHpa);
}

double SaturationMixingRatio(double tKelvin, double pHpa) {
    return DewPointMixingRatio(tKelvin - ZeroCelsius, pHpa);
}

double VapourPressureFromMixingRatio(double w, double pHpa) {
    return w * pHpa / (Epsilon + w);
}

double DewPointFromVapourPressure(double eHpa) {
    const double x = std::log(eHpa / BoltonA);
    return BoltonC * x / (BoltonB - x);
}

std::optional<double> DewPointFromHumidity(double tCelsius, double rhPercent) {
    constexpr double ClippedAbove = 105.0;
    if (!(rhPercent > 0.0) || rhPercent > ClippedAbove)
        return std::nullopt;
    const double rh = std::min(rhPercent, 100.0);
    return DewPointFromVapourPressure(rh / 100.0 * SaturationVapourPressure(tCelsius));
}

double RelativeHumidity(double tCelsius, double tdCelsius) {
    return 100.0 * SaturationVapourPressure(tdCelsius) / SaturationVapourPressure(tCelsius);
}

double PotentialTemperature(double tKelvin, double pHpa) {
    return tKelvin * std::pow(ReferencePressure / pHpa, Kappa);
}

double DryAdiabatTemperature(double thetaKelvin, double pHpa) {
    return thetaKelvin * std::pow(pHpa / ReferencePressure, Kappa);
}

double EquivalentPotentialTemperature(double pHpa, double tKelvin, double tdKelvin) {
    const double e = SaturationVapourPressure(tdKelvin - ZeroCelsius);
    const double r = MixingRatio(e, pHpa);
    const double tLcl =
        1.0 / (1.0 / (tdKelvin - 56.0) + std::log(tKelvin / tdKelvin) / 800.0) + 56.0;
    const double thetaDry =
        tKelvin * std::pow(ReferencePressure / (pHpa - std::min(e, MaxVapourShare * pHpa)), Kappa) *
        std::pow(tKelvin / tLcl, 0.28 * r);
    return thetaDry * std::exp((3036.0 / tLcl - 1.78) * r * (1.0 + 0.448 * r));
}

double VirtualTemperature(double tKelvin, double w) {
    return tKelvin * (w + Epsilon) / (Epsilon * (1.0 + w));
}

double MoistAdiabatSlope(double pHpa, double tKelvin) {
    const double ws = SaturationMixingRatio(tKelvin, pHpa);
    const double lv = VaporisationHeat;
    const double rdT2 = DryAirGasConstant * tKelvin * tKelvin;
    // The denominator's Lv^2 ws eps / (Rd T^2) taken over Rd T^2: one division.
    return (DryAirGasConstant * tKelvin + lv * ws) * rdT2 /
           (DryAirHeatCapacity * rdT2 + lv * lv * ws * Epsilon);
}

namespace {

// One RK4 step of length h in ln p through pMid to pNext, given the slope at its start.
double RungeKuttaStep(double pMid, double pNext, double h, double t, double slope) {
    const double k2 = MoistAdiabatSlope(pMid, t + 0.5 * h * slope);
    const double k3 = MoistAdiabatSlope(pMid, t + 0.5 * h * k2);
    const double k4 = MoistAdiabatSlope(pNext, t + h * k3);
    return t + h / 6.0 * (slope + 2.0 * k2 + 2.0 * k3 + k4);
}

} // namespace

double MoistAdiabatTemperature(double pFromHpa, double tFromKelvin, double pToHpa,
                               double maxStepHpa) {
    if (!(pFromHpa > 0.0) || !(pToHpa > 0.0) || pFromHpa == pToHpa)
        return tFromKelvin;
    // Equal steps in ln p whose longest (at the higher pressure) spans maxStepHpa at most;
    // an interval no longer than that is one step (the usual case between 1 Hz levels).
    const double ratio = pToHpa / pFromHpa;
    const double lnRatio = std::log(ratio);
    const double stepLimit = std::max(maxStepHpa, 1e-3);
    int steps = 1;
    if (std::abs(pToHpa - pFromHpa) > stepLimit) {
        const double pHigh = std::max(pFromHpa, pToHpa);
        const double longest = -std::log1p(-std::min(stepLimit / pHigh, 0.5));
        steps = std::max(1, static_cast<int>(std::ceil(std::abs(lnRatio) / longest - 1e-9)));
    }
    const double h = lnRatio / steps;
    const double halfStepRatio = steps == 1 ? std::sqrt(ratio) : std::exp(0.5 * h);
    double p = pFromHpa;
    double t = tFromKelvin;
    for (int i = 0; i < steps; ++i) {
        const double pMid = p * halfStepRatio;
        const double pNext = i + 1 == steps ? pToHpa : pMid * halfStepRatio;
        t = RungeKuttaStep(pMid, pNext, h, t, MoistAdiabatSlope(p, t));
        p = pNext;
    }
    return t;
}

double MoistAdiabatRungeKuttaStep(double pHpa, double tKelvin, double slope, double pNextHpa) {
    return RungeKuttaStep(std::sqrt(pHpa * pNextHpa), pNextHpa, std::log(pNextHpa / pHpa), tKelvin,
                          slope);
}

RompsConstants OurRompsConstants() {
    return {DryAirGasConstant,
            VapourGasConstant,
            DryAirHeatCapacity - DryAirGasConstant,
            RompsCvv,
            RompsCvl,
            RompsE0v,
            RompsTtrip,
            Gravity};
}

std::optional<RompsLclResult> RompsLcl(double pHpa, double tKelvin, double eHpa, double rhLiquid,
                                       const RompsConstants& c) {
    const double cpa = c.cva + c.rd;
    const double cpv = c.cvv + c.rv;
    const double qv = c.rd * eHpa / (c.rv * pHpa + (c.rd - c.rv) * eHpa);
    const double rm = (1.0 - qv) * c.rd + qv * c.rv;
    const double cpm = (1.0 - qv) * cpa + qv * cpv;
    if (!(rhLiquid > 0.0))
        return RompsLclResult{0.0, cpm * tKelvin / c.g};
    const double rh = std::min(rhLiquid, 1.0);
    const double a = -(cpv - c.cvl) / c.rv + cpm / rm;
    const double b = -(c.e0v - (c.cvv - c.cvl) * c.ttrip) / (c.rv * tKelvin);
    const double ratio = b / a;
    // RH^(1/a) (b/a) exp(b/a), formed in logarithms so that it cannot underflow early.
    const double argument = -std::exp(std::log(rh) / a + std::log(-ratio) + ratio);
    try {
        const double w = boost::math::lambert_wm1(std::max(argument, -std::exp(-1.0)));
        const double tLcl = ratio / w * tKelvin;
        if (!std::isfinite(tLcl))
            return std::nullopt;
        return RompsLclResult{tLcl, cpm * (tKelvin - tLcl) / c.g};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Lcl> LiftingCondensationLevel(double pHpa, double tKelvin, double tdKelvin) {
    const double e = SaturationVapourPressure(tdKelvin - ZeroCelsius);
    const double rh = e / SaturationVapourPressure(tKelvin - ZeroCelsius);
    const std::optional<RompsLclResult> lcl =
        RompsLcl(pHpa, tKelvin, std::min(e, MaxVapourShare * pHpa), rh, OurRompsConstants());
    if (!lcl || !(lcl->t > 0.0))
        return std::nullopt;
    // Saturated air condenses where it is, never below it.
    const double p = std::min(pHpa, pHpa * std::pow(lcl->t / tKelvin, 1.0 / Kappa));
    return Lcl{p, lcl->height, lcl->t};
}

std::optional<double> WetBulbTemperature(double pHpa, double tKelvin, double tdKelvin) {
    const std::optional<Lcl> lcl = LiftingCondensationLevel(pHpa, tKelvin, tdKelvin);
    if (!lcl)
        return std::nullopt;
    return MoistAdiabatTemperature(lcl->p, lcl->t, pHpa);
}

} // namespace vkt
