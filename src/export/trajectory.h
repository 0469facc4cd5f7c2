// The balloon's path in geographic coordinates, thinned to one point for every rise of
// at least 250 m: the points both trajectory exports draw.
//
// An export command, in the primary flight's folder:
//   const auto station = StationForExport(folder / stationFileName, fileKind);
//   if (!station) return; // no station file, or the station is not located: no word
//   const auto points = TrajectoryPoints(*station, RadarSeriesOf(catalogue));
//   WriteKmlDocument(folder / kmlFileName, *station, points); // or WriteStaticMapPage
// Errors of the station file (ConversionError, InOutError) come from StationForExport,
// errors of the document (DocumentWriteError with its step) from the writing.
#pragma once

#include "charts/series.h"
#include "export/station_info.h"

#include <vector>

namespace vkt {

class SeriesCatalogue;

struct TrajectoryPoint {
    double Latitude = 0;  // degrees
    double Longitude = 0; // degrees
    double HeightKm = 0;
    double SecondsSinceLaunch = 0; // the radar sample's time; 0 for the station
};

// The four radar series of the raw profile on the coordinate chart; point i of each
// is the same sample.
struct RadarSeries {
    const ChartSeries& SlantRange; // rD1: km
    const ChartSeries& Azimuth;    // rA1: degrees clockwise from north
    const ChartSeries& Elevation;  // rE1: degrees
    const ChartSeries& Height;     // rZ1: km above the launch point
};

// rD1, rA1, rE1 and rZ1 of the catalogue; throws std::out_of_range before the run-time
// series exist.
RadarSeries RadarSeriesOf(const SeriesCatalogue& catalogue);

// The station itself (its latitude, longitude and height above sea level), then every
// sample whose height rises at least 0.25 km above the last point taken, placed by its
// horizontal distance and azimuth from the station. The first comparison is with the
// station's height above sea level as it stands, against the heights above the launch
// point. Samples past the shortest of the four series are not used.
std::vector<TrajectoryPoint> TrajectoryPoints(const StationInfo& station, const RadarSeries& radar);

// Every radar sample, unthinned and without the station, placed as TrajectoryPoints
// places them; heights above the launch point.
std::vector<TrajectoryPoint> RadarTrackPoints(const StationInfo& station, const RadarSeries& radar);

} // namespace vkt
