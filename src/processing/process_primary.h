// The primary processing run: turns the primary flight's telemetry, telemetry periods,
// radar coordinates and raw profile, as the readers left them in the store, into points
// of the primary series, and empties those four lists.
#pragma once

#include "charts/series_catalogue.h"
#include "store/sounding_store.h"

namespace vkt {

struct ProcessingSettings {
    // Time base of both ascent rates, in seconds; the configuration brings it into
    // 20..599 before a run.
    int SmoothVAscDelay = 180;
};

// Runs the four passes in order: telemetry (PrimaryTu), telemetry periods (TdPeriods),
// radar track (PrimaryCrd), raw profile (ProfSamples); each list is emptied once its
// pass has walked it, also when no record gave a point. Only appends points: the primary
// series set is expected to have been emptied by the same load.
void ProcessPrimary(SoundingStore& store, SeriesCatalogue& series,
                    const ProcessingSettings& settings);

} // namespace vkt
