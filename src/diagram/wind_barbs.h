// Wind barbs of the diagram's right-hand column: how a speed is drawn (m/s: a pennant
// for 25, a full barb for 5, a half barb for 2.5), the barb's strokes in pixels around
// its base, and at which levels barbs stand so that none overlaps the one below it nor
// reaches over the column's top.
#pragma once

#include "diagram/diagram_view.h"

#include <array>
#include <span>
#include <vector>

namespace vkt {

// The staff's length in pixels.
inline constexpr double BarbLength = 24;
// The radius of the circle that tells a calm.
inline constexpr double CalmRadius = 3;

struct BarbFeathers {
    int pennants = 0;
    int fullBarbs = 0;
    bool halfBarb = false;
    bool Calm() const { return pennants == 0 && fullBarbs == 0 && !halfBarb; }
};

// The speed rounded to the nearest 2.5 m/s, told in pennants and barbs.
BarbFeathers FeathersOf(double speed);

// A barb's strokes as offsets in pixels from its base (y grows downward). The staff
// points from the base to where the wind comes from (direction in degrees), the
// feathers stand on its clockwise side, pennants first from the staff's end; a calm
// has no strokes and is a circle of `CalmRadius` around the base.
struct BarbShape {
    std::vector<std::array<PixelPoint, 2>> lines; // the staff first, then the feathers
    std::vector<std::array<PixelPoint, 3>> pennants;
    bool Calm() const { return lines.empty(); }
};

BarbShape ShapeOf(double direction, double speed);

// How many pixels the drawn barb reaches above its base (never less than 0).
double RiseOf(const BarbShape& shape);

// One level's wind at its pixel row.
struct BarbSite {
    double row = 0;
    double direction = 0;
    double speed = 0;
};

// Indices of the sites whose barbs are drawn: going up from the lowest, a site is taken
// when it stands at least `spacing` pixels above the last one taken and its barb stays
// below `ceiling` (the row of the column's top edge, above which its heading stands).
// The sites are in any order; the indices come back from the lowest drawn site up.
std::vector<int> BarbLevels(std::span<const BarbSite> sites, double spacing, double ceiling);

} // namespace vkt
