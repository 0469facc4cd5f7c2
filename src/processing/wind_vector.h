// Wind-vector arithmetic used by the checks of the marked samples.
//
// Winds are meteorological: the direction (degrees) is where the air comes from,
// clockwise from north; components are those of the air's motion, x = east, y = north.
// The wind operations take and return single precision and compute in the widest
// floating type; LinInterp and DirectionInterpolate work in double precision.
// All are pure functions that never fail.
#pragma once

namespace vkt {

// A + (B - A) * Frac; Frac outside 0..1 extrapolates.
double LinInterp(double a, double b, double frac);

// Direction 0..360 and speed of the wind with components (x, y). A speed of 0.1 or
// less is calm: direction 0 and speed 0. A wind from due north has direction 360.
void WindFromComponents(float x, float y, float& direction, float& speed);

// Components of the air's motion: x = -speed * sin(direction), y = -speed * cos(direction).
void WindToComponents(float direction, float speed, float& x, float& y);

// Wraps an angle difference once into -180..180 (both ends kept as they are).
float NormalizeAngle180(float angle);

// Wind A minus wind B as vectors; a difference of 0.1 or less is reported as calm.
void WindDifference(float directionA, float speedA, float directionB, float speedB,
                    float& direction, float& speed);

// Vector interpolation between wind 1 (Frac = 0) and wind 2 (Frac = 1).
void WindInterpolate(float direction1, float speed1, float direction2, float speed2, float frac,
                     float& direction, float& speed);

// WindInterpolate between two fixed winds, their components worked out once for all
// the fractions asked for.
class WindInterpolation {
public:
    WindInterpolation(float direction1, float speed1, float direction2, float speed2);
    void At(float frac, float& direction, float& speed) const;

private:
    float x1_, y1_, x2_, y2_;
};

// Interpolates a direction (0..360) along the shorter arc, across north where that is
// shorter; exactly 180 degrees apart takes the plain linear path. Result in 0..360.
double DirectionInterpolate(double a, double b, double frac);

} // namespace vkt
