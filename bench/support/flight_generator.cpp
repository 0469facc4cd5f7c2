#include "support/flight_generator.h"

#include <cmath>
#include <numbers>
#include <random>

namespace vkt::bench {

namespace {

constexpr double SampleInterval = 0.1;       // s
constexpr double AscentRate = 4;             // m/s
constexpr double StationHeight = 150;        // m
constexpr double CurvatureFactor = 5.887e-8; // per metre of horizontal distance squared
constexpr double DegreesPerRadian = 180 / std::numbers::pi;

struct RadarView {
    float range, elevation, azimuth;
};

// What the radar sees of a sonde at (east, north) and height above the radar.
RadarView Observe(double east, double north, double height) {
    const double s = std::hypot(east, north);
    const double rise = height - CurvatureFactor * s * s;
    const double azimuth = std::atan2(east, north) * DegreesPerRadian;
    return {static_cast<float>(std::hypot(s, rise)),
            static_cast<float>(std::atan2(rise, s) * DegreesPerRadian),
            static_cast<float>(azimuth < 0 ? azimuth + 360 : azimuth)};
}

std::uint16_t MarksOf(int i) {
    std::uint16_t marks = 0;
    if (i % 300 == 0)
        marks |= MarkT;
    if (i % 450 == 0)
        marks |= MarkU;
    if (i % 600 == 0)
        marks |= MarkD | MarkV;
    return marks;
}

} // namespace

void GenerateFlight(SoundingStore& store, int samples, unsigned seed) {
    store.ProfSamples.Clear();
    store.PrimaryTu.Clear();
    store.PrimaryCrd.Clear();
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, 1);

    for (int i = 0; i < samples; ++i) {
        const double t = i * SampleInterval;
        const double heightAboveLaunch = AscentRate * t + 3 * std::sin(t / 40);
        const double east = 9 * t + 500 * std::sin(t / 900);
        const double north = 2 * t;
        const double temperature =
            (heightAboveLaunch < 11000 ? 15 - 0.0065 * heightAboveLaunch : -56.5) +
            0.2 * noise(rng);
        const double humidity = std::max(2.0, 85 - 0.007 * heightAboveLaunch + noise(rng));
        const bool radarLost = (i / 1000) % 37 == 36; // 100 s lost every hour
        const RadarView radar =
            Observe(east + noise(rng), north + noise(rng), heightAboveLaunch + 3 * noise(rng));

        ProfSample s;
        s.Time = static_cast<float>(t);
        s.HeightAboveLaunch = static_cast<float>(heightAboveLaunch);
        s.Height = static_cast<float>(StationHeight + heightAboveLaunch);
        s.SlantRange = radarLost ? NoProfValue : radar.range;
        s.Elevation = radar.elevation;
        s.Azimuth = radar.azimuth;
        s.Temperature = static_cast<float>(temperature);
        s.Humidity = static_cast<float>(humidity);
        s.WindDir = static_cast<float>(std::fmod(250 + 0.01 * t + 3 * noise(rng) + 360, 360));
        s.WindSpeed = static_cast<float>(std::max(0.0, 6 + 0.004 * heightAboveLaunch + noise(rng)));
        s.Marks = MarksOf(i);
        store.ProfSamples.AddRecord(s);

        // The telemetry alternates temperature and humidity samples.
        store.PrimaryTu.AddRecord({static_cast<float>(t),
                                   i % 2 == 0 ? static_cast<float>(temperature) : NoValue,
                                   i % 2 == 1 ? static_cast<float>(humidity) : NoValue});
        store.PrimaryCrd.AddRecord({static_cast<float>(t), radarLost ? NoValue : radar.range,
                                    radar.elevation, radar.azimuth});
    }
}

} // namespace vkt::bench
