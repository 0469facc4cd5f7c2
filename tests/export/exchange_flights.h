// Flights for the tests of the exchange formats: small soundings over the radar samples
// of radar_samples.h, each showing one way a flight can fall short.
#pragma once

#include "charts/series_catalogue.h"
#include "export/exchange_flight.h"
#include "radar_samples.h"

#include <chrono>
#include <string>
#include <vector>

namespace vkt {

struct ExchangeCase {
    const char* name;
    std::vector<SoundingLevel> levels;
    bool radar;   // the flight has the radar samples of SmallFlight
    bool located; // its station file locates the station
};

// Surface, standard levels, a significant level without wind and the tropopause at
// 200 hPa.
inline std::vector<SoundingLevel> CompleteLevels() {
    return {{1000, 187, 15.2, 10.05, 72, 270, 10},
            {925, 450, 11.6, 8.2, 80, 275, 12.3},
            {850, 750, 8.5, 1.5, 61, 280, 15},
            {780, 1000, 4.5, -3.4, 55, std::nullopt, std::nullopt},
            {700, 1150, 2.5, -7.4, 48, 285, 20},
            {200, 11800, -55.25, -70, 12, 290, 35.5}};
}

inline std::vector<ExchangeCase> ExchangeCases() {
    std::vector<SoundingLevel> dryAloft = CompleteLevels();
    for (std::size_t i = 3; i < dryAloft.size(); ++i)
        dryAloft[i].td = dryAloft[i].rh = std::nullopt;
    std::vector<SoundingLevel> endsAt700 = CompleteLevels();
    endsAt700.resize(5);
    return {{"Complete", CompleteLevels(), true, true},
            {"WithoutRadar", CompleteLevels(), false, true},
            {"WithoutHumidityAloft", dryAloft, true, true},
            {"EndingAt700hPa", endsAt700, true, true},
            {"RadarWithoutLocatedStation", CompleteLevels(), true, false}};
}

inline constexpr std::chrono::sys_seconds ExchangeLaunch =
    std::chrono::sys_days{std::chrono::year(2024) / 1 / 15} + std::chrono::hours(5) +
    std::chrono::minutes(30);

// The case as the exports take it: the analysis marks the 200 hPa level as the tropopause.
inline ExchangeFlight ExchangeFlightOf(const ExchangeCase& c) {
    SeriesCatalogue catalogue;
    catalogue.CreateChartSeries();
    if (c.radar)
        AddRadarSamples(catalogue, SmallFlight);
    const StationInfo station = SmallFlightStation();
    const std::vector<TrajectoryPoint> track = RadarTrackPoints(station, RadarSeriesOf(catalogue));
    Sounding sounding;
    sounding.levels = c.levels;
    SoundingAnalysis analysis;
    if (c.levels.back().p == 200)
        analysis.tropopauses.push_back({200, 11800, -55.25});
    ExchangeFlight flight;
    flight.name = c.name;
    flight.wmoIndex = station.SynopticIndex;
    if (c.located)
        flight.station = station;
    flight.launch = ExchangeLaunch;
    flight.radiosondeType = 58;
    flight.levels = ExchangeLevels({sounding, &analysis, track, c.located ? &station : nullptr});
    return flight;
}

} // namespace vkt
