#include "export/trajectory.h"

#include "charts/series_catalogue.h"
#include "export/destination_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vkt {

namespace {

constexpr double MinimumRiseKm = 0.25;

int CommonCount(const RadarSeries& radar) {
    return std::min({radar.SlantRange.Count(), radar.Azimuth.Count(), radar.Elevation.Count(),
                     radar.Height.Count()});
}

// Sample i placed by its horizontal distance and azimuth from the station.
TrajectoryPoint SamplePoint(const StationInfo& station, const RadarSeries& radar, int i) {
    const double elevation = radar.Elevation.YValue(i) * std::numbers::pi / 180.0;
    const double horizontalKm = radar.SlantRange.YValue(i) * std::cos(elevation);
    const GeoPosition at = DestinationPoint(station.Latitude, station.Longitude, horizontalKm,
                                            radar.Azimuth.YValue(i));
    return {at.Latitude, at.Longitude, radar.Height.YValue(i), radar.SlantRange.XValue(i)};
}

} // namespace

RadarSeries RadarSeriesOf(const SeriesCatalogue& catalogue) {
    return RadarSeries{catalogue.Series("rD1"), catalogue.Series("rA1"), catalogue.Series("rE1"),
                       catalogue.Series("rZ1")};
}

std::vector<TrajectoryPoint> TrajectoryPoints(const StationInfo& station,
                                              const RadarSeries& radar) {
    std::vector<TrajectoryPoint> points{{station.Latitude, station.Longitude, station.HeightKm}};
    double lastHeight = station.HeightKm;
    const int count = CommonCount(radar);
    for (int i = 0; i < count; ++i) {
        const double height = radar.Height.YValue(i);
        if (height - lastHeight < MinimumRiseKm)
            continue;
        points.push_back(SamplePoint(station, radar, i));
        lastHeight = height;
    }
    return points;
}

std::vector<TrajectoryPoint> RadarTrackPoints(const StationInfo& station,
                                              const RadarSeries& radar) {
    std::vector<TrajectoryPoint> points;
    const int count = CommonCount(radar);
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points.push_back(SamplePoint(station, radar, i));
    return points;
}

} // namespace vkt
