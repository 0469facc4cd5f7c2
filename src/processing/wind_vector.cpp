#include "processing/wind_vector.h"

#include <cmath>

namespace vkt {

namespace {

using Wide = long double;

constexpr Wide DegreesPerRadian = 180.0L / 3.14159265358979323846264338327950288L;
constexpr Wide RadiansPerDegree = 3.14159265358979323846264338327950288L / 180.0L;
constexpr Wide CalmSpeed = 0.1L;

} // namespace

double LinInterp(double a, double b, double frac) {
    return (b - a) * frac + a;
}

void WindFromComponents(float x, float y, float& direction, float& speed) {
    speed = static_cast<float>(std::sqrt(Wide{x} * x + Wide{y} * y));
    if (speed <= CalmSpeed) {
        speed = 0;
        direction = 0;
        return;
    }
    if (y == 0) {
        direction = x < 0 ? 90.0f : 270.0f;
        return;
    }
    const Wide r = std::atan(Wide{x} / Wide{y}) * DegreesPerRadian;
    if (y > 0)
        direction = static_cast<float>(r + 180);
    else if (x < 0)
        direction = static_cast<float>(r);
    else
        direction = static_cast<float>(r + 360);
}

void WindToComponents(float direction, float speed, float& x, float& y) {
    const Wide angle = Wide{direction} * RadiansPerDegree;
    x = static_cast<float>(-Wide{speed} * std::sin(angle));
    y = static_cast<float>(-Wide{speed} * std::cos(angle));
}

float NormalizeAngle180(float angle) {
    if (angle > 180)
        return static_cast<float>(Wide{angle} - 360);
    if (angle < -180)
        return static_cast<float>(Wide{angle} + 360);
    return angle;
}

void WindDifference(float directionA, float speedA, float directionB, float speedB,
                    float& direction, float& speed) {
    float xA, yA, xB, yB;
    WindToComponents(directionA, speedA, xA, yA);
    WindToComponents(directionB, speedB, xB, yB);
    WindFromComponents(static_cast<float>(Wide{xA} - xB), static_cast<float>(Wide{yA} - yB),
                       direction, speed);
}

void WindInterpolate(float direction1, float speed1, float direction2, float speed2, float frac,
                     float& direction, float& speed) {
    float x1, y1, x2, y2;
    WindToComponents(direction1, speed1, x1, y1);
    WindToComponents(direction2, speed2, x2, y2);
    WindFromComponents(static_cast<float>(LinInterp(x1, x2, frac)),
                       static_cast<float>(LinInterp(y1, y2, frac)), direction, speed);
}

double DirectionInterpolate(double a, double b, double frac) {
    const double d = b - a;
    double r;
    if (std::fabs(d) <= 180)
        r = LinInterp(a, b, frac);
    else if (d > 0)
        r = a - (360 - d) * frac; // b lies more than half a turn clockwise: go anticlockwise
    else
        r = a + (360 + d) * frac;
    if (r < 0)
        r += 360;
    else if (r > 360)
        r -= 360;
    return r;
}

} // namespace vkt
