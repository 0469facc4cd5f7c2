// Large sounding files for the reader benchmarks and for fuzzing seeds: every text and
// binary format of the ground systems, written deterministically (the same count gives
// the same bytes on every platform), CR LF line ends, a plausible ascent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vkt::bench {

enum class ReaderFormat {
    Tu,          // time, temperature, humidity
    Crd,         // time, slant range, azimuth and elevation in radians
    Prof,        // fixed-column raw profile with mark codes, under its header line
    TaeAvkAp,    // АВК-АП processed levels
    TaeMarl,     // МАРЛ / Вектор processed levels
    KnLevels,    // АВК-М level report (50-character level lines)
    KnTelemetry, // АВК-М k / t / u records
    Edt,         // АВК-ЛОТ binary levels
    Coordinates, // АВК-ЛОТ binary CR? file, 21-byte records with the flag byte
};

// The file's bytes with the given number of records (lines, levels or binary records);
// a coordinate file holds at most 65535 records.
std::string ReaderFileBytes(ReaderFormat format, std::size_t records);

// Writes ReaderFileBytes into the system's temporary folder once per process and
// returns its path; later calls with the same arguments return the same file.
std::filesystem::path ReaderFile(ReaderFormat format, std::size_t records);

} // namespace vkt::bench
