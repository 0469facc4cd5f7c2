// The figures of single FM 35 groups: temperature and dew-point depression (TTTaDD),
// wind (dddff), the heights of the standard isobaric surfaces (PPhhh) and the pressures
// of the levels. Each decoder gives the values, absent where the group has "/", or the
// reason the figures are not a valid group.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vkt {

constexpr double MetresPerSecondPerKnot = 1852.0 / 3600.0;

// A value decoded from figures, or the reason they do not code one.
template <class Value> struct Decoded {
    Value value{};
    std::string_view error; // empty when decoded
    bool Ok() const { return error.empty(); }
};

// Five characters, each a figure or "/".
bool IsGroupText(std::string_view group);
// The figures as a number; none when any character is not a figure (or the text is empty).
std::optional<int> Figures(std::string_view text);
// Only "/" characters.
bool IsMissing(std::string_view text);

struct TemperatureValues {
    std::optional<double> t;  // °C
    std::optional<double> dd; // °C
};
// TTTaDD: TTT in tenths with the sign in the parity of the tenths (even: 0 or above,
// odd: below 0); DD 00 to 50 in tenths, 56 to 99 in whole degrees plus 50.
Decoded<TemperatureValues> DecodeTemperatureGroup(std::string_view group);

struct WindValues {
    std::optional<double> dir;   // degrees
    std::optional<double> speed; // m/s
};
// dddff: the direction to 5 degrees, the hundreds of the speed added to it (27615:
// 275 degrees, 115 units); the speed in knots when the message says so.
Decoded<WindValues> DecodeWindGroup(std::string_view group, bool knots);

// The standard isobaric surfaces of parts A and C, with how their hhh is coded.
struct StandardSurface {
    std::string_view indicator; // PP
    double p;                   // hPa
    bool decametres;            // hhh in decametres, else in metres
    int addedBelow500;          // the omitted thousands (in hhh's unit) when hhh < 500
    int addedFrom500;           // ... when hhh >= 500
};
const StandardSurface* FindStandardSurface(char part, std::string_view indicator);
// All surfaces of the part ('A' or 'C'), by decreasing pressure.
std::span<const StandardSurface> StandardSurfaces(char part);
// The geopotential height of hhh at the surface, with the omitted thousands; 1000 hPa
// codes a height below sea level as 500 plus its absolute value.
Decoded<std::optional<double>> DecodeSurfaceHeight(const StandardSurface& surface,
                                                   std::string_view hhh);

// PPP of 99PPP and of part B: whole hPa, the thousands omitted below 100. Parts C and D,
// 88PPP and 77PPP of part C: tenths of hPa. Part A's 88PPP / 77PPP: whole hPa.
std::optional<double> DecodeLevelPressure(std::string_view ppp, bool tenths);

// Id of parts A and C: the pressure of the last standard surface with a wind group;
// none for "/" (no winds), and an error for a figure that names no surface.
Decoded<std::optional<double>> LastWindSurface(char part, char id);

} // namespace vkt
