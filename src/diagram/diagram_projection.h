// The three projections of the aerological diagram and the mapping of a state (pressure,
// temperature) to the diagram's plane and back.
//
// Plane coordinates are drawn with equal scales on both axes (the view keeps them so),
// x to the right and y upward:
// - emagram: x = T (°C), y = k ln(P0 / p); isotherms vertical, isobars level;
// - skew-T log-p: x = T + k ln(P0 / p), y as the emagram's; isotherms at 45°;
// - tephigram: the plane of T (°C) and k' ln(θ / T0) turned by 45°, so that isotherms rise
//   to the right, dry adiabats fall to the right and isobars run nearly level.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vkt {

enum class DiagramProjection { Emagram, SkewT, Tephigram };

inline constexpr std::array<DiagramProjection, 3> AllDiagramProjections{
    DiagramProjection::Emagram, DiagramProjection::SkewT, DiagramProjection::Tephigram};

// "emagram", "skewt", "tephigram": the name in the settings and in file names.
std::string_view ProjectionKey(DiagramProjection projection);
std::optional<DiagramProjection> ProjectionFromKey(std::string_view key);
// "Эмаграмма", "Skew-T log-p", "Тефиграмма": the operator's name.
std::string_view ProjectionTitle(DiagramProjection projection);

struct PlanePoint {
    double x = 0;
    double y = 0;
};

struct PressureTemperature {
    double p = 0; // hPa
    double t = 0; // °C
};

// Plane units per e-fold of pressure on the emagram and the skew-T (an isotherm of the
// skew-T rises one unit per unit to the right, so it runs at 45°).
inline constexpr double PressureScale = 35.0;
// Plane units per e-fold of θ on the tephigram before the turn: the isobars' slope in
// the (T, ln θ) plane is this over T, so near 0 °C they run at 45° and level after the
// turn.
inline constexpr double EntropyScale = 273.15;

PlanePoint ToPlane(DiagramProjection projection, PressureTemperature state);
// The state at a plane point; none where no physical state lies (a tephigram point
// whose pressure would be infinite or zero, a temperature at or below absolute zero).
std::optional<PressureTemperature> FromPlane(DiagramProjection projection, PlanePoint point);

} // namespace vkt
