// Pass 4 of the primary processing run: the raw profile of the primary flight against
// time and height, its marked samples, suspicious temperature drops, its track and the
// ascent rate from its own heights.
#pragma once

#include "charts/level_charts.h"
#include "charts/series_catalogue.h"
#include "store/record_list.h"
#include "store/records.h"

namespace vkt {

// A temperature that falls faster than LapseLimit with height, compared with the last
// temperature drawn on rawTH, is drawn with the label "?!" in maroon.
inline constexpr double ProfileAscentRateStart = 30; // s; no profile ascent rate before

// Fills rT1, rU1 (telemetry), rawTH, rawUH, rawDH, rawVH with the marked samples on Ts1,
// Us1, Ds1, Vs1 (profiles), rD1, rA1, rE1, rZ1 (one point each per sample with complete
// coordinates, at the sample's time), rXY1 (track) and rVa1 (ascent rate over
// consecutive intervals of at least smoothVAscDelay seconds), and runs the checks of
// the marked samples for every sample.
void ProcessRawProfile(const tMyBaseArray<ProfSample>& samples, SeriesCatalogue& series,
                       int smoothVAscDelay);

} // namespace vkt
