// A generated МАРЛ / Вектор flight as the ground system leaves it in the archive: the
// level file (TAE03) with its KN04 text, special points, raw profile (prof.1),
// telemetry (.tu), radar coordinates (.CRD) and station file (.info), ten profile
// samples a second, a plausible ascent drifting east.
#pragma once

#include <filesystem>

namespace vkt::bench {

// Writes the flight 20081231-0630 with the given number of profile samples into folder
// (created when missing), unless its level file is there already; returns the level
// file's path.
std::filesystem::path WriteGeneratedFlight(const std::filesystem::path& folder, int samples);

} // namespace vkt::bench
