// The raw profile of a primary sounding: the fixed-column prof table with its mark
// codes, or the RAW report with its station height, into ProfSamples.
#pragma once

#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <filesystem>

namespace vkt {

// prof = true reads the prof format (.prof.1, .prof), false the RAW format (.RAWDATA,
// .RAW). Empties ProfSamples first. prof: a bad line is reported and skipped, a read
// failure reported and the samples kept; the result is true. RAW: a time that is not
// a number throws InOutError with the samples before it kept. An unopenable file
// throws InOutError.
bool ReadProfile(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                 bool prof);

} // namespace vkt
