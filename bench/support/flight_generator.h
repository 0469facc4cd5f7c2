// A generated primary flight for the benchmarks: a raw profile, telemetry and radar
// coordinates of the given number of samples each, ten samples a second, with marked
// samples, a few missing values and a radar drop-out, as a real flight has them.
#pragma once

#include "store/sounding_store.h"

namespace vkt::bench {

// Empties and fills ProfSamples, PrimaryTu and PrimaryCrd of store with samples records
// each; the same seed gives the same flight.
void GenerateFlight(SoundingStore& store, int samples, unsigned seed = 1);

} // namespace vkt::bench
