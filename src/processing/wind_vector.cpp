#include "processing/wind_vector.h"

#include <cmath>
#include <optional>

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

namespace {

// The wide transcendental functions are many times slower than the double ones, so the
// wind operations work out each result in double first, together with a generous bound
// on how far that lies from the wide result. Only when the range that bound allows does
// not round to one single-precision value is the wide computation made. Either way the
// result is the single-precision rounding of the wide computation.
constexpr double QuickRelativeError = 0x1p-46;

// The single-precision rounding of every value within error of quick, when they agree.
std::optional<float> UnambiguousSingle(double quick, double error) {
    const auto low = static_cast<float>(quick - error);
    if (low != static_cast<float>(quick + error))
        return std::nullopt;
    return low;
}

// Direction of a wind whose components have y != 0, from r = arctan(x / y) in degrees.
template <class Real> Real DirectionFromArcTangent(float x, float y, Real& arcTangent) {
    arcTangent = std::atan(Real{x} / Real{y}) * static_cast<Real>(DegreesPerRadian);
    if (y > 0)
        return arcTangent + 180;
    if (x < 0)
        return arcTangent;
    return arcTangent + 360;
}

template <class Real> struct SineCosine { Real sine, cosine; };

// The angle is first brought exactly into -45..45 degrees of the nearest quarter turn:
// the sine and cosine of a small argument are fast and accurate, and whole quarter
// turns give exact results (a wind from due north has no east component at all).
template <class Real> SineCosine<Real> SineCosineOfDegrees(float degrees) {
    constexpr auto ToRadians = static_cast<Real>(RadiansPerDegree);
    constexpr float LargestReducible = 1e15f;
    if (!(std::fabs(degrees) < LargestReducible))
        return {std::sin(degrees * ToRadians), std::cos(degrees * ToRadians)};
    const double turns = double{degrees} / 90;
    const auto quarters = static_cast<long long>(turns < 0 ? turns - 0.5 : turns + 0.5);
    // Exact: a float less a multiple of 90 of at most 45 degrees fits a double.
    const double reduced = double{degrees} - static_cast<double>(quarters) * 90;
    const Real angle = static_cast<Real>(reduced) * ToRadians;
    const Real s = std::sin(angle), c = std::cos(angle);
    switch (quarters & 3) {
    case 0:
        return {s, c};
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    default:
        return {-c, s};
    }
}

} // namespace

void WindFromComponents(float x, float y, float& direction, float& speed) {
    const double quickSpeed = std::sqrt(double{x} * x + double{y} * y);
    if (const auto s = UnambiguousSingle(quickSpeed, quickSpeed * QuickRelativeError))
        speed = *s;
    else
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
    double arcTangent;
    const double quick = DirectionFromArcTangent<double>(x, y, arcTangent);
    if (const auto d = UnambiguousSingle(quick, (std::fabs(arcTangent) + std::fabs(quick)) *
                                                    QuickRelativeError)) {
        direction = *d;
        return;
    }
    Wide wideArcTangent;
    direction = static_cast<float>(DirectionFromArcTangent<Wide>(x, y, wideArcTangent));
}

void WindToComponents(float direction, float speed, float& x, float& y) {
    const auto quick = SineCosineOfDegrees<double>(direction);
    // The reduced angle is at most a quarter turn; its sine and cosine are good to a few
    // units in the last place of a double, their size included.
    const double error = std::fabs(double{speed}) * QuickRelativeError;
    const auto quickX = UnambiguousSingle(-speed * quick.sine, error * std::fabs(quick.sine));
    const auto quickY = UnambiguousSingle(-speed * quick.cosine, error * std::fabs(quick.cosine));
    if (quickX && quickY) {
        x = *quickX;
        y = *quickY;
        return;
    }
    const auto wide = SineCosineOfDegrees<Wide>(direction);
    x = static_cast<float>(-Wide{speed} * wide.sine);
    y = static_cast<float>(-Wide{speed} * wide.cosine);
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

WindInterpolation::WindInterpolation(float direction1, float speed1, float direction2,
                                     float speed2) {
    WindToComponents(direction1, speed1, x1_, y1_);
    WindToComponents(direction2, speed2, x2_, y2_);
}

void WindInterpolation::At(float frac, float& direction, float& speed) const {
    WindFromComponents(static_cast<float>(LinInterp(x1_, x2_, frac)),
                       static_cast<float>(LinInterp(y1_, y2_, frac)), direction, speed);
}

void WindInterpolate(float direction1, float speed1, float direction2, float speed2, float frac,
                     float& direction, float& speed) {
    WindInterpolation(direction1, speed1, direction2, speed2).At(frac, direction, speed);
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
