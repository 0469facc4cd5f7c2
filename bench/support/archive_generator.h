// A generated station archive for the archive benchmarks: flights of several ground
// systems, two a day from 2006-01-01, each with a plausible ascent (standard-atmosphere
// levels warmer in summer, a tropopause near 11 km, higher in summer, a jet below it that
// is stronger in winter, drying air; one flight in nine bursts at 70 hPa, one in 23 at
// 150 hPa) so that the analysis and the climatology have real work, a КН-04 message of
// the standard surfaces (part A), and raw profiles, telemetry and coordinates of a real
// flight's length.
// Large files that the flights share byte for byte are hard links of one another.
#pragma once

#include <cstddef>
#include <filesystem>

namespace vkt::bench {

// Writes the flights into folder (created): seven in ten МАРЛ / Вектор (.TAE03 with
// .prof.1, .tu, .CRD, .KN04, .info), two АВК-АП (.TAE3 with .tu, .CRD, .KN4, .info),
// and one in twenty each АВК-М (KN level file and telemetry) and АВК-ЛОТ (RESULT/*.EDT,
// DATA/*.CR1).
// first: the number of the first flight, counted from the first launch of 2006-01-01, so
// that consecutive calls fill consecutive periods.
void GenerateArchive(const std::filesystem::path& folder, std::size_t flights,
                     std::size_t first = 0);

} // namespace vkt::bench
