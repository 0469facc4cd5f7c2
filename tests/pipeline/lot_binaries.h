// The binary files of an АВК-ЛОТ flight, built from values: the EDT level file (a 32-byte
// header, then 44-byte level records) and the CR? coordinate file (a typed record file:
// 15 bytes of header text, the record size as 16-bit little-endian, then the records).
#pragma once

#include "store/records.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkt::pipeline {

inline constexpr std::string_view LotLevelFile = "lot/RESULT/A0011231.EDT";
inline constexpr std::string_view LotCoordinateFile = "lot/DATA/A0011231.CR1";
inline constexpr std::size_t EdtHeaderSize = 32;
inline constexpr std::size_t CoordinateHeaderSize = 17;
inline constexpr std::size_t CoordinateRecordSize = 21; // the size with a flag byte

// A coordinate record as the file holds it: range in 10 m, angles in 0.06 degrees.
struct CoordinateRecord {
    float time;
    float rangeTens;
    float elevationUnits;
    float azimuthUnits;
    unsigned char flag;
};

std::vector<LevelRecord> LotLevels();           // sixteen levels, each with a temperature
std::vector<CoordinateRecord> LotCoordinates(); // twenty samples, each with a range
std::string EdtBytes(const std::vector<LevelRecord>& levels);
std::string CoordinateFileBytes(const std::vector<CoordinateRecord>& records);

} // namespace vkt::pipeline
