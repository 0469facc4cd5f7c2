// The one set of physical constants of the sounding analysis (SI units unless stated).
#pragma once

namespace vkt {

inline constexpr double Gravity = 9.80665;              // m s^-2, standard gravity
inline constexpr double DryAirGasConstant = 287.04749;  // Rd, J kg^-1 K^-1
inline constexpr double VapourGasConstant = 461.52312;  // Rv, J kg^-1 K^-1
inline constexpr double DryAirHeatCapacity = 1004.6662; // cp_d at constant pressure, J kg^-1 K^-1
inline constexpr double Epsilon = 0.621957;             // Rd / Rv
inline constexpr double Kappa = 0.285714;               // Rd / cp_d
inline constexpr double VaporisationHeat = 2.50084e6;   // Lv, J kg^-1
inline constexpr double ZeroCelsius = 273.15;           // K
inline constexpr double ReferencePressure = 1000.0;     // P0, hPa
inline constexpr double WaterDensity = 999.97495;       // kg m^-3

} // namespace vkt
