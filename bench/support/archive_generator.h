// A generated station archive for the archive benchmarks: flights of several ground
// systems, two a day from a start date, each with a plausible ascent (standard-atmosphere
// levels with a tropopause near 11 km, a jet below it, drying air) so that the analysis
// has real work, and raw profiles, telemetry and coordinates of a real flight's length.
// Large files that the flights share byte for byte are hard links of one another.
#pragma once

#include <cstddef>
#include <filesystem>

namespace vkt::bench {

// Writes the flights into folder (created): seven in ten МАРЛ / Вектор (.TAE03 with
// .prof.1, .tu, .CRD, .KN04, .info), two АВК-АП (.TAE3 with .tu, .CRD, .KN4, .info),
// and one in twenty each АВК-М (KN level file and telemetry) and АВК-ЛОТ (RESULT/*.EDT,
// DATA/*.CR1).
void GenerateArchive(const std::filesystem::path& folder, std::size_t flights);

} // namespace vkt::bench
