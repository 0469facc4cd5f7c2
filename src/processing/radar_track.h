// Pass 3 of the primary processing run: the radar track of the primary flight, its
// height above the radar and the balloon's ascent rate.
#pragma once

#include "charts/series.h"
#include "charts/series_catalogue.h"
#include "store/record_list.h"
#include "store/records.h"

#include <optional>

namespace vkt {

// Heights outside the open interval are not believed.
inline constexpr double LowestRadarHeight = -500;   // m
inline constexpr double HighestRadarHeight = 45000; // m
inline constexpr double AscentRateLimit = 20; // m/s; a rate of this magnitude or more is dropped

// The earlier point of the height series (ZSeries) that an ascent rate is measured
// from. It starts at point 0 with the launch time 0 and only moves forward: one point
// per rate formed, and in jumps after a gap in the track, but never beyond the newest
// point. With samples every second and a time base W, rates come over a base of about
// W - 6 seconds.
class AscentRateBase {
public:
    explicit AscentRateBase(int smoothVAscDelay) : delay_(smoothVAscDelay) {}

    struct Rate {
        double midTime; // s, the middle of the base interval
        double rate;    // m/s
    };

    // heights holds the current sample's point (time, height / 1000) already; height is
    // the sample's full-precision height in metres. Returns the rate to draw, if any.
    std::optional<Rate> Advance(const ChartSeries& heights, double time, double height);

private:
    void MoveTo(const ChartSeries& heights, int index);

    int delay_;       // s
    int index_ = 0;   // point of the height series
    double time_ = 0; // s; the launch until the base first moves
};

// Range, azimuth and elevation against time (SRSeries, AzSeries, ElSeries); for
// complete samples the horizontal track (XY), the height (ZSeries), the ascent rate
// over smoothVAscDelay seconds (VAscSeries) and the 3D track (p3D).
void ProcessRadarTrack(const tMyBaseArray<CrdSample>& crd, SeriesCatalogue& series,
                       int smoothVAscDelay);

} // namespace vkt
