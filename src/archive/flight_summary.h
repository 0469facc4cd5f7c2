// The summary of one flight for the archive list: its main file's levels, its raw
// profile (or telemetry, or coordinates, whichever the flight has), its station file and
// the key figures of its sounding. Only the files those figures need are read, with the
// loads' readers and by the loads' rules for which file holds what. Never throws: a
// file that cannot be read or holds damaged data gives the entry its error text, and the
// entry keeps what was read before.
#pragma once

#include "archive/archive_entry.h"
#include "archive/flight_discovery.h"
#include "store/sounding_store.h"

namespace vkt {

// scratch: the lists the readers fill; reused from flight to flight by one thread.
ArchiveEntry SummariseFlight(const FlightFiles& flight, SoundingStore& scratch);

} // namespace vkt
