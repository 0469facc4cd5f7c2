#include "export/exchange_flight.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vkt {

namespace chr = std::chrono;

namespace {

constexpr std::array<double, 21> StandardPressures{
    1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100, 70, 50, 30, 20, 10, 7, 5, 3, 2, 1};

// The processed levels are written with a tenth of a hPa at most.
constexpr double SamePressure = 0.05;

bool AtAnyPressure(double p, auto&& pressures) {
    return std::any_of(pressures.begin(), pressures.end(),
                       [p](double q) { return std::abs(p - q) < SamePressure; });
}

std::uint32_t SignificanceOf(const SoundingLevel& level, bool surface,
                             const SoundingAnalysis* analysis) {
    std::uint32_t bits = 0;
    if (surface)
        bits |= SurfaceLevel;
    if (IsStandardPressure(level.p))
        bits |= StandardLevel;
    if (analysis) {
        std::vector<double> tropopauses, maxWinds;
        for (const LevelPoint& t : analysis->tropopauses)
            tropopauses.push_back(t.p);
        for (const MaxWind& w : analysis->maxWinds)
            maxWinds.push_back(w.p);
        if (AtAnyPressure(level.p, tropopauses))
            bits |= TropopauseLevel;
        if (AtAnyPressure(level.p, maxWinds))
            bits |= MaximumWindLevel;
    }
    if (bits == 0) {
        bits |= SignificantTemperatureLevel;
        if (level.rh)
            bits |= SignificantHumidityLevel;
        if (level.speed)
            bits |= SignificantWindLevel;
    }
    return bits;
}

double Between(double a, double b, double f) {
    return a + (b - a) * f;
}

// Where the track first reaches heightKm above the launch point; below its first sample
// the balloon rose from the launch (0 s, the station's place).
void PlaceOnTrack(ExchangeLevel& out, double heightKm, const ExchangeSources& sources) {
    const auto& track = sources.track;
    const auto reached = std::find_if(track.begin(), track.end(), [heightKm](const auto& point) {
        return point.HeightKm >= heightKm;
    });
    if (reached == track.end())
        return;
    TrajectoryPoint below;
    if (reached != track.begin())
        below = *(reached - 1);
    else if (sources.placedAround)
        below = {sources.placedAround->Latitude, sources.placedAround->Longitude, 0, 0};
    else
        below = {reached->Latitude, reached->Longitude, 0, 0};
    const TrajectoryPoint& above = *reached;
    const double rise = above.HeightKm - below.HeightKm;
    const double f = rise > 0 ? std::clamp((heightKm - below.HeightKm) / rise, 0.0, 1.0) : 1.0;
    out.secondsSinceLaunch = Between(below.SecondsSinceLaunch, above.SecondsSinceLaunch, f);
    if (sources.placedAround) {
        out.latitude = Between(below.Latitude, above.Latitude, f);
        out.longitude = Between(below.Longitude, above.Longitude, f);
    }
}

} // namespace

bool IsStandardPressure(double p) {
    return AtAnyPressure(p, StandardPressures);
}

std::vector<ExchangeLevel> ExchangeLevels(const ExchangeSources& sources) {
    const std::vector<SoundingLevel>& levels = sources.sounding.levels;
    std::vector<ExchangeLevel> result;
    result.reserve(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ExchangeLevel out;
        out.level = levels[i];
        out.significance = SignificanceOf(levels[i], i == 0, sources.analysis);
        if (i == 0 && !sources.track.empty()) {
            out.secondsSinceLaunch = 0;
            if (sources.placedAround) {
                out.latitude = sources.placedAround->Latitude;
                out.longitude = sources.placedAround->Longitude;
            }
        } else if (i > 0) {
            PlaceOnTrack(out, (levels[i].z - levels.front().z) / 1000.0, sources);
        }
        result.push_back(out);
    }
    return result;
}

chr::sys_seconds NominalHourOf(chr::sys_seconds launch) {
    return chr::floor<chr::hours>(launch + chr::minutes(30) - chr::seconds(1));
}

std::optional<chr::sys_seconds> NominalTimeNear(chr::sys_seconds launch, int day, int hour) {
    // A sonde is released within the hour or two before its synoptic hour; a message
    // further from the launch belongs to another flight.
    constexpr chr::hours Furthest{3};
    if (hour < 0 || hour > 23)
        return std::nullopt;
    const chr::sys_days launchDay = chr::floor<chr::days>(launch);
    std::optional<chr::sys_seconds> nearest;
    for (int shift : {0, 1, -1}) {
        const chr::sys_days candidate = launchDay + chr::days(shift);
        if (static_cast<unsigned>(chr::year_month_day(candidate).day()) !=
            static_cast<unsigned>(day))
            continue;
        const chr::sys_seconds time = candidate + chr::hours(hour);
        if (!nearest || chr::abs(time - launch) < chr::abs(*nearest - launch))
            nearest = time;
    }
    if (nearest && chr::abs(*nearest - launch) > Furthest)
        return std::nullopt;
    return nearest;
}

} // namespace vkt
