// The secondary sounding drawn over the primary one: its levels as dotted profiles on
// ChrtTemp and ChrtWind, its telemetry on ChrtTLM, its radar coordinates on ChrtCRD and,
// derived from them, its height, horizontal trajectory (ChrtXY) and 3D track (Chrt3D).
#pragma once

#include "charts/series_catalogue.h"
#include "store/sounding_store.h"

namespace vkt {

// Draws store.SecondaryLevels on T2, U2, D2, V2 (levels after
// store.SecondaryLastWindLevel give no wind points) and empties the list.
void ShowSecondaryLevels(SoundingStore& store, SeriesCatalogue& series);

// Draws store.SecondaryTu on tlmT2, tlmU2 and store.SecondaryCrd on R2, A2, E2, Z2,
// XYSeries2 (labelled with the time in whole seconds) and p3D2, then empties both lists.
// A sample without azimuth gives its range, elevation and height but no trajectory or
// 3D point, whose direction it would not know.
void ShowSecondaryTuCrd(SoundingStore& store, SeriesCatalogue& series);

} // namespace vkt
