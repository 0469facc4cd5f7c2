// Thermodynamic functions of moist air for the sounding analysis. Temperatures in K unless
// the name says Celsius, pressures in hPa, mixing ratios in kg/kg. Inputs are plausible
// atmospheric values (the sounding's builder keeps only such levels); no function throws.
#pragma once

#include <optional>

namespace vkt {

// Saturation vapour pressure over water, hPa (Bolton 1980, eq. 10); colder than -150 °C
// counts as -150 °C.
double SaturationVapourPressure(double tCelsius);

// Mixing ratio of vapour pressure e at pressure p, kg/kg (w = eps e / (p - e)); the vapour
// pressure is capped at half the pressure, where air is no longer air but steam.
double MixingRatio(double eHpa, double pHpa);

// Mixing ratio of air of dew point td at pressure p, kg/kg: the saturation mixing ratio
// at the dew point (Bolton's es).
double DewPointMixingRatio(double tdCelsius, double pHpa);

// Saturation mixing ratio over water at temperature t and pressure p (Bolton's es).
double SaturationMixingRatio(double tKelvin, double pHpa);

// Vapour pressure of mixing ratio w at pressure p, hPa (inverse of MixingRatio).
double VapourPressureFromMixingRatio(double w, double pHpa);

// Dew point of vapour pressure e, °C (Bolton 1980, eq. 11, inverse of eq. 10).
double DewPointFromVapourPressure(double eHpa);

// Dew point over water from temperature and relative humidity, °C (Bolton 1980). No
// value for humidity missing, <= 0 or > 105 %; 100 to 105 % is taken as 100 %.
std::optional<double> DewPointFromHumidity(double tCelsius, double rhPercent);

// Relative humidity over water, % (e(Td) / es(T), Bolton 1980 eq. 10).
double RelativeHumidity(double tCelsius, double tdCelsius);

// Potential temperature T (P0/p)^kappa, K (Poisson's equation).
double PotentialTemperature(double tKelvin, double pHpa);

// Temperature at pressure p of the dry adiabat of potential temperature theta, K.
double DryAdiabatTemperature(double thetaKelvin, double pHpa);

// Equivalent potential temperature, K (Bolton 1980, eq. 39 with the LCL temperature of
// his eq. 15).
double EquivalentPotentialTemperature(double pHpa, double tKelvin, double tdKelvin);

// Virtual temperature T (w + eps) / (eps (1 + w)), K (exact for mixing ratio w).
double VirtualTemperature(double tKelvin, double w);

// Pseudo-adiabatic lapse dT/d ln p = (Rd T + Lv ws) / (cp_d + Lv^2 ws eps / (Rd T^2)), K
// (the saturated pseudo-adiabat as in Bakhshaii and Stull 2013, eq. 3).
double MoistAdiabatSlope(double pHpa, double tKelvin);

// One classical fourth-order Runge-Kutta step in ln p of the pseudo-adiabat from (p, t) to
// pNext, given the slope at its start, K.
double MoistAdiabatRungeKuttaStep(double pHpa, double tKelvin, double slope, double pNextHpa);

// The default largest pressure step of the moist adiabat's integration, hPa.
inline constexpr double MoistAdiabatStep = 5.0;

// Temperature at pTo of the pseudo-adiabat through (pFrom, tFrom), K: fixed-step
// fourth-order Runge-Kutta in ln p, no step longer than maxStepHpa (classical RK4).
double MoistAdiabatTemperature(double pFromHpa, double tFromKelvin, double pToHpa,
                               double maxStepHpa = MoistAdiabatStep);

// The lifting condensation level: pressure hPa, height above the parcel's level m,
// temperature K.
struct Lcl {
    double p = 0;
    double heightAboveParcel = 0;
    double t = 0;
};

// The constants of Romps' exact LCL; ours by default, his own for checking his values.
struct RompsConstants {
    double rd;    // J kg^-1 K^-1
    double rv;    // J kg^-1 K^-1
    double cva;   // dry air at constant volume, J kg^-1 K^-1
    double cvv;   // vapour at constant volume
    double cvl;   // liquid water
    double e0v;   // internal energy of vaporisation at the triple point, J kg^-1
    double ttrip; // K
    double g;     // m s^-2
};
RompsConstants OurRompsConstants();

// Romps' LCL of air at pressure p (hPa), temperature t (K), vapour pressure e (hPa) and
// relative humidity over liquid rh (0..1): the LCL temperature (K) and height above the
// parcel (m) (Romps 2017, J. Atmos. Sci. 74, eq. 22, Lambert W branch -1). Nothing when
// the formula has no real solution.
struct RompsLclResult {
    double t = 0;
    double height = 0;
};
std::optional<RompsLclResult> RompsLcl(double pHpa, double tKelvin, double eHpa, double rhLiquid,
                                       const RompsConstants& constants);

// LCL of a parcel at p with temperature t and dew point td (K), by Romps' formula with
// our constants and Bolton's relative humidity; its pressure p (T_LCL/T)^(1/kappa).
std::optional<Lcl> LiftingCondensationLevel(double pHpa, double tKelvin, double tdKelvin);

// Wet-bulb temperature, K: where the pseudo-adiabat through the air's LCL returns to its
// pressure (Normand's rule).
std::optional<double> WetBulbTemperature(double pHpa, double tKelvin, double tdKelvin);

} // namespace vkt
