#include "processing/process_primary.h"

#include "processing/radar_track.h"
#include "processing/raw_profile.h"
#include "processing/telemetry_display.h"

namespace vkt {

void ProcessPrimary(SoundingStore& store, SeriesCatalogue& series,
                    const ProcessingSettings& settings) {
    ShowPrimaryTelemetry(store.PrimaryTu, series);
    store.PrimaryTu.Clear();
    ShowTelemetryPeriods(store.TdPeriods, series);
    store.TdPeriods.Clear();
    ProcessRadarTrack(store.PrimaryCrd, series, settings.SmoothVAscDelay);
    store.PrimaryCrd.Clear();
    // The marked-sample checks read earlier samples again, so the raw profile is
    // emptied only after its whole pass.
    ProcessRawProfile(store.ProfSamples, series, settings.SmoothVAscDelay);
    store.ProfSamples.Clear();
}

} // namespace vkt
