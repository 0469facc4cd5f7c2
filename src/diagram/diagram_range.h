// The part of the atmosphere the diagram opens on. An aerologist reads the troposphere:
// the first view runs from the lowest isobar (1050 hPa) up to 100 hPa, or to the flight's
// top when it ends lower; the whole flight is one choice away. The temperatures shown are
// those the curves take in those pressures (both flights' T and Td, the parcels' paths),
// so that no curve leaves the frame and no half of the frame stays empty.
#pragma once

#include "analysis/sounding_analysis.h"
#include "diagram/diagram_view.h"

#include <span>
#include <vector>

namespace vkt {

enum class DiagramRange { Troposphere, WholeFlight };

inline constexpr double LowestIsobar = 1050;  // hPa
inline constexpr double TroposphereTop = 100; // hPa

// The pressure the range reaches (hPa) for a flight whose highest level is flightTop:
// 100 hPa, or the flight's top when lower (greater pressure), for the troposphere; the
// flight's top for the whole flight.
double RangeTopPressure(DiagramRange range, double flightTop);

// One curve drawn on the diagram, from its lowest level up.
using DiagramCurve = std::span<const PressureTemperature>;

// The part of the plane that shows the curves between the lowest isobar and top (hPa):
// their points in those pressures and where they cross the two isobars, with a margin on
// the sides and above; the bottom edge lies on the lowest isobar. Without any curve
// point in the range, the standard part (-40 to 40 °C at the bottom, -80 to 0 °C at the
// top).
PlaneRect FittedPart(DiagramProjection projection, std::span<const DiagramCurve> curves,
                     double top);

// The part of a parcel's path the diagram draws: from its start up to its EL, where it
// ends being of interest (above it the parcel only grows colder than the air); the whole
// path when it has no EL.
std::vector<PressureTemperature> DrawnParcelPath(const ParcelResult& parcel);

// A dragged pixel rectangle grown, from its start, to the frame's shape when the view
// keeps one scale, and moved back inside the frame where it grew past an edge: the part
// it marks then fills the frame exactly, with nothing from outside the diagram.
struct PixelCorners {
    PixelPoint start;
    PixelPoint end;
};
PixelCorners ZoomCorners(const DiagramView& view, ViewScales scales, PixelPoint start,
                         PixelPoint end);

} // namespace vkt
