#include "diagram/diagram_projection.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"

#include <cmath>
#include <numbers>

namespace vkt {
namespace {

double PressureHeight(double p) {
    return PressureScale * std::log(ReferencePressure / p);
}

double PressureAtHeight(double y) {
    return ReferencePressure * std::exp(-y / PressureScale);
}

} // namespace

std::string_view ProjectionKey(DiagramProjection projection) {
    switch (projection) {
    case DiagramProjection::Emagram:
        return "emagram";
    case DiagramProjection::SkewT:
        return "skewt";
    case DiagramProjection::Tephigram:
        return "tephigram";
    }
    return {};
}

std::optional<DiagramProjection> ProjectionFromKey(std::string_view key) {
    for (DiagramProjection projection : AllDiagramProjections)
        if (ProjectionKey(projection) == key)
            return projection;
    return std::nullopt;
}

std::string_view ProjectionTitle(DiagramProjection projection) {
    switch (projection) {
    case DiagramProjection::Emagram:
        return "Эмаграмма";
    case DiagramProjection::SkewT:
        return "Skew-T log-p";
    case DiagramProjection::Tephigram:
        return "Тефиграмма";
    }
    return {};
}

PlanePoint ToPlane(DiagramProjection projection, PressureTemperature state) {
    switch (projection) {
    case DiagramProjection::Emagram:
        return {state.t, PressureHeight(state.p)};
    case DiagramProjection::SkewT: {
        const double y = PressureHeight(state.p);
        return {state.t + y, y};
    }
    case DiagramProjection::Tephigram: {
        const double theta = PotentialTemperature(state.t + ZeroCelsius, state.p);
        const double u = state.t;
        const double v = EntropyScale * std::log(theta / ZeroCelsius);
        return {(u + v) / std::numbers::sqrt2, (v - u) / std::numbers::sqrt2};
    }
    }
    return {};
}

std::optional<PressureTemperature> FromPlane(DiagramProjection projection, PlanePoint point) {
    switch (projection) {
    case DiagramProjection::Emagram:
        return PressureTemperature{PressureAtHeight(point.y), point.x};
    case DiagramProjection::SkewT:
        return PressureTemperature{PressureAtHeight(point.y), point.x - point.y};
    case DiagramProjection::Tephigram: {
        const double t = (point.x - point.y) / std::numbers::sqrt2;
        const double v = (point.x + point.y) / std::numbers::sqrt2;
        const double tKelvin = t + ZeroCelsius;
        if (tKelvin <= 0)
            return std::nullopt;
        const double theta = ZeroCelsius * std::exp(v / EntropyScale);
        const double p = ReferencePressure * std::pow(tKelvin / theta, 1.0 / Kappa);
        if (!std::isfinite(p) || p <= 0)
            return std::nullopt;
        return PressureTemperature{p, t};
    }
    }
    return std::nullopt;
}

} // namespace vkt
