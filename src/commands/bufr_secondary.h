// A BUFR TEMP message as the secondary flight: its levels put into the store as the
// secondary's processed levels, and the text of its list box.
#pragma once

#include "readers/bufr_temp_reader.h"
#include "store/sounding_store.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkt {

// Fills SecondaryLevels (emptied first) and SecondaryLastWindLevel: each level of the
// message with its humidity over water from the temperature and the dew point; NoValue
// where the message has no value. A calm wind is written as the level files write it,
// direction and speed 0.
void PutBufrTempLevels(const BufrTemp& temp, SoundingStore& store);

// The lines of lbSec: the message's station, launch and position, then one line per level.
std::vector<std::string> BufrTempLines(const BufrTemp& temp, std::string_view fileName);

} // namespace vkt
