// The line under every saved or exported chart that names what it shows: the primary
// flight's file name, the launch station of its ".info" file when there is one, and
// the secondary flight's name when one is overlaid. The charts on screen carry none.
#pragma once

#include "store/sounding_store.h"

#include <string>

namespace vkt {

// Empty before a primary flight is loaded. A station file that cannot be read leaves
// the station out.
std::string ChartFooter(const SoundingStore& store, bool secondaryShown);

} // namespace vkt
