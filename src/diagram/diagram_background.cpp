#include "diagram/diagram_background.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace vkt {
namespace {

constexpr double kBottomPressure = 1050;
constexpr double kColdest = -200; // °C: the cold corner of a skewed view has lines too
// Warmer than any air: a skewed view of a wide window still shows lines in its warm corner.
constexpr double kWarmest = 100;
constexpr double kIsothermStep = 10;
constexpr double kIsobarTemperatureStep = 2;
constexpr double kLogPressureStep = 0.025; // samples along the lines rising with pressure
// Moist lines (pseudo-adiabats, mixing ratios) end here: above it they run as the dry
// adiabats and the air holds next to no water.
constexpr double kMoistTop = 200;
constexpr double kLowestTheta = 200;
constexpr double kThetaStep = 10;
constexpr double kColdestThetaW = -20;
constexpr double kWarmestThetaW = 40;
constexpr double kThetaWStep = 4;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Pressures from the bottom up to `top`, evenly spaced in ln p, both ends included.
std::vector<double> RisingPressures(double top) {
    std::vector<double> pressures;
    const double span = std::log(kBottomPressure / top);
    const int steps = std::max(1, static_cast<int>(std::ceil(span / kLogPressureStep)));
    for (int i = 0; i <= steps; ++i)
        pressures.push_back(kBottomPressure * std::exp(-span * i / steps));
    return pressures;
}

bool InTemperatureRange(double t) {
    return t >= kColdest - kIsothermStep && t <= kWarmest + kIsothermStep;
}

// The line of temperature(p) over the rising pressures; points outside the drawn
// temperatures are left out at the ends.
std::vector<PlanePoint> LineOverPressures(DiagramProjection projection,
                                          const std::vector<double>& pressures,
                                          const std::function<double(double)>& temperature) {
    std::vector<PlanePoint> points;
    for (double p : pressures) {
        const double t = temperature(p);
        if (std::isfinite(t) && InTemperatureRange(t))
            points.push_back(ToPlane(projection, {p, t}));
    }
    return points;
}

void AddLine(std::vector<BackgroundLine>& lines, BackgroundFamily family, double value,
             std::string label, std::vector<PlanePoint> points) {
    if (points.size() >= 2)
        lines.push_back({family, value, std::move(label), std::move(points)});
}

void AddIsobars(std::vector<BackgroundLine>& lines, DiagramProjection projection, double top) {
    for (double p : BackgroundPressures(top))
        AddLine(lines, BackgroundFamily::Isobar, p, IsStandardLevel(p) ? Number(p) : "",
                IsobarLine(projection, p));
}

void AddIsotherms(std::vector<BackgroundLine>& lines, DiagramProjection projection,
                  const std::vector<double>& pressures) {
    for (double t = kColdest; t <= kWarmest + 1e-9; t += kIsothermStep)
        AddLine(lines, BackgroundFamily::Isotherm, t, Number(t),
                LineOverPressures(projection, pressures, [t](double) { return t; }));
}

void AddDryAdiabats(std::vector<BackgroundLine>& lines, DiagramProjection projection,
                    const std::vector<double>& pressures) {
    // The warmest θ whose line still crosses the drawn temperatures at the top.
    const double highest = PotentialTemperature(kWarmest + ZeroCelsius, pressures.back());
    for (double theta = kLowestTheta; theta <= highest; theta += kThetaStep)
        AddLine(lines, BackgroundFamily::DryAdiabat, theta, Number(theta),
                LineOverPressures(projection, pressures, [theta](double p) {
                    return DryAdiabatTemperature(theta, p) - ZeroCelsius;
                }));
}

void AddPseudoAdiabats(std::vector<BackgroundLine>& lines, DiagramProjection projection,
                       const std::vector<double>& moistPressures) {
    for (double thetaW = kColdestThetaW; thetaW <= kWarmestThetaW + 1e-9; thetaW += kThetaWStep) {
        // Stepped from level to level, each step from the last one's temperature.
        double pFrom = ReferencePressure;
        double tFrom = thetaW + ZeroCelsius;
        std::vector<PlanePoint> points;
        for (double p : moistPressures) {
            tFrom = MoistAdiabatTemperature(pFrom, tFrom, p);
            pFrom = p;
            points.push_back(ToPlane(projection, {p, tFrom - ZeroCelsius}));
        }
        AddLine(lines, BackgroundFamily::PseudoAdiabat, thetaW, Number(thetaW), std::move(points));
    }
}

// The temperature (°C) at which air at p is saturated with mixing ratio w (kg/kg).
double SaturationTemperature(double w, double p) {
    return DewPointFromVapourPressure(VapourPressureFromMixingRatio(w, p));
}

void AddMixingRatioLines(std::vector<BackgroundLine>& lines, DiagramProjection projection,
                         const std::vector<double>& moistPressures) {
    for (double grams : MixingRatioValues())
        AddLine(lines, BackgroundFamily::MixingRatio, grams, Number(grams),
                LineOverPressures(projection, moistPressures, [grams](double p) {
                    return SaturationTemperature(grams / 1000, p);
                }));
}

} // namespace

double BackgroundTopPressure(double flightTopPressure) {
    constexpr double kHighestTop = 1; // hPa: the last isobar drawn
    // A little above the flight's top, so that the margin above its profile has lines too.
    constexpr double kAboveTheTop = 0.6;
    if (!std::isfinite(flightTopPressure))
        return 10;
    return std::clamp(flightTopPressure * kAboveTheTop, kHighestTop, 10.0);
}

std::vector<double> BackgroundPressures(double topPressure) {
    std::vector<double> pressures;
    for (double p = kBottomPressure; p >= 100; p -= 50) {
        pressures.push_back(p);
        if (p == 950)
            pressures.push_back(925);
    }
    for (double p : {70.0, 50.0, 30.0, 20.0, 10.0, 7.0, 5.0, 3.0, 2.0, 1.0})
        pressures.push_back(p);
    std::erase_if(pressures, [&](double p) { return p < topPressure - 1e-9; });
    return pressures;
}

bool IsStandardLevel(double pressure) {
    static constexpr double kStandard[] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100,
                                           70,   50,  30,  20,  10,  7,   5,   3,   2,   1};
    return std::find(std::begin(kStandard), std::end(kStandard), pressure) != std::end(kStandard);
}

std::vector<PlanePoint> IsobarLine(DiagramProjection projection, double p) {
    std::vector<PlanePoint> points;
    for (double t = kColdest; t <= kWarmest + 1e-9; t += kIsobarTemperatureStep)
        points.push_back(ToPlane(projection, {p, t}));
    return points;
}

std::vector<double> MixingRatioValues() {
    return {0.1, 0.2, 0.4, 0.6, 1, 1.5, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 36, 40};
}

std::vector<BackgroundLine> BackgroundLines(DiagramProjection projection, double topPressure) {
    const double top = BackgroundTopPressure(topPressure);
    const std::vector<double> pressures = RisingPressures(top);
    const std::vector<double> moistPressures = RisingPressures(std::max(top, kMoistTop));
    std::vector<BackgroundLine> lines;
    AddIsobars(lines, projection, top);
    AddIsotherms(lines, projection, pressures);
    AddDryAdiabats(lines, projection, pressures);
    AddPseudoAdiabats(lines, projection, moistPressures);
    AddMixingRatioLines(lines, projection, moistPressures);
    return lines;
}

} // namespace vkt
