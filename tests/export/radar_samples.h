// Radar samples of a raw profile put into the catalogue's rD1, rA1, rE1 and rZ1, as the
// processing fills them: one point per sample in each, time as x.
#pragma once

#include "charts/series_catalogue.h"
#include "export/station_info.h"

#include <initializer_list>

namespace vkt {

struct RadarSample {
    double rangeKm;
    double azimuth;
    double elevation;
    double heightKm; // above the launch point
};

inline void AddRadarSamples(SeriesCatalogue& catalogue,
                            std::initializer_list<RadarSample> samples) {
    double time = 0;
    for (const RadarSample& s : samples) {
        time += 10;
        catalogue.Series("rD1").AddXY(time, s.rangeKm);
        catalogue.Series("rA1").AddXY(time, s.azimuth);
        catalogue.Series("rE1").AddXY(time, s.elevation);
        catalogue.Series("rZ1").AddXY(time, s.heightKm);
    }
}

// The station and samples of a small flight whose documents the tests know by heart:
// station 55.75 N, 37.61667 E, 187 m, index 27612; the samples at 0.45, 0.75 and 1.2 km
// rise far enough, those at 0.3, 0.6 and the descent at 0.5 km do not.
inline constexpr std::initializer_list<RadarSample> SmallFlight = {
    {0.5, 0, 30, 0.3},   {1.0, 0, 26.7, 0.45}, {2.0, 45, 20, 0.6},
    {3.0, 90, 15, 0.75}, {4.0, 180, 10, 0.5},  {12.0, 270, 5, 1.2}};

inline StationInfo SmallFlightStation() {
    StationInfo station;
    station.HeightKm = 0.187;
    station.SynopticIndex = 27612;
    station.Longitude = 37.61667;
    station.Latitude = 55.75;
    return station;
}

} // namespace vkt
