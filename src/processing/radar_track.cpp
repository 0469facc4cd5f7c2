#include "processing/radar_track.h"

#include "store/radar_geometry.h"

#include <algorithm>
#include <cmath>

namespace vkt {

namespace {

constexpr int CatchUpDistance = 10; // s
constexpr int WindowTolerance = 7;  // s

} // namespace

void AscentRateBase::MoveTo(const ChartSeries& heights, int index) {
    index_ = index;
    time_ = heights.XValue(index);
}

std::optional<AscentRateBase::Rate> AscentRateBase::Advance(const ChartSeries& heights, double time,
                                                            double height) {
    const int newest = heights.Count() - 1;
    // After a gap the base jumps forward to within the window of the current time.
    while (time - time_ >= delay_ + CatchUpDistance && index_ < newest)
        MoveTo(heights, index_ + 1);

    const double base = time - time_;
    if (!(time > time_ && base > delay_ - WindowTolerance && base < delay_ + WindowTolerance))
        return std::nullopt;

    const Rate rate{(time + time_) / 2, (height - heights.YValue(index_) * 1000) / base};
    // The base moves on whether or not the rate is drawn. While it still stands at the
    // launch, point 0 may be the current sample itself: it then moves to that sample,
    // never past the newest point.
    MoveTo(heights, std::min(index_ + 1, newest));
    if (std::fabs(rate.rate) < AscentRateLimit)
        return rate;
    return std::nullopt;
}

void ProcessRadarTrack(const tMyBaseArray<CrdSample>& crd, SeriesCatalogue& series,
                       int smoothVAscDelay) {
    ChartSeries& range = series.Series("SRSeries");
    ChartSeries& azimuth = series.Series("AzSeries");
    ChartSeries& elevation = series.Series("ElSeries");
    ChartSeries& track = series.Series("XY");
    ChartSeries& heights = series.Series("ZSeries");
    ChartSeries& ascentRate = series.Series("VAscSeries");
    ChartSeries& track3D = series.Series("p3D");
    AscentRateBase base(smoothVAscDelay);

    for (const CrdSample& s : crd.Records()) {
        const double t = s.Time;
        if (IsPresent(s.SlantRange))
            range.AddXY(t, s.SlantRange / 1000.0);
        if (IsPresent(s.Azimuth))
            azimuth.AddXY(t, s.Azimuth);
        if (IsPresent(s.Elevation))
            elevation.AddXY(t, s.Elevation);
        if (!HasCompleteCoordinates(s.SlantRange, s.Elevation, s.Azimuth))
            continue;

        const HorizontalPosition p = PositionFromRadar(s.SlantRange, s.Elevation, s.Azimuth);
        track.AddXY(p.east / 1000, p.north / 1000, TrackTimeLabel(t));
        const double h = HeightFromRadar(s.SlantRange, s.Elevation, p.distance);
        if (h >= HighestRadarHeight || h <= LowestRadarHeight)
            continue;
        heights.AddXY(t, h / 1000);
        if (const auto rate = base.Advance(heights, t, h))
            ascentRate.AddXY(rate->midTime, rate->rate);
        track3D.AddXYZ(p.east / 1000, h / 1000, p.north / 1000);
    }
}

} // namespace vkt
