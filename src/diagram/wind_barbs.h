// Wind barbs of the diagram's right-hand column: how a speed is drawn (m/s: a pennant
// for 25, a full barb for 5, a half barb for 2.5) and at which levels barbs stand so that
// none overlaps the one below it.
#pragma once

#include <span>
#include <vector>

namespace vkt {

struct BarbFeathers {
    int pennants = 0;
    int fullBarbs = 0;
    bool halfBarb = false;
    bool Calm() const { return pennants == 0 && fullBarbs == 0 && !halfBarb; }
};

// The speed rounded to the nearest 2.5 m/s, told in pennants and barbs.
BarbFeathers FeathersOf(double speed);

// Indices of the levels whose barbs are drawn: going up from the lowest, a level is
// taken when it stands at least `spacing` pixels above the last one taken. `rows` are
// the levels' pixel rows (y grows downward), in any order; the indices come back from
// the lowest drawn level up.
std::vector<int> BarbLevels(std::span<const double> rows, double spacing);

} // namespace vkt
