#include "lot_binaries.h"

#include <bit>
#include <cstring>

namespace vkt::pipeline {

static_assert(std::endian::native == std::endian::little, "the files are little-endian");

std::vector<LevelRecord> LotLevels() {
    std::vector<LevelRecord> levels;
    for (int i = 0; i < 16; ++i) {
        LevelRecord level;
        level.Pressure = 1000.0f - 40.0f * i;
        level.Temperature = 15.2f - 3.1f * i;
        level.Humidity = 87.0f - 4.0f * i;
        level.Height = 150.0f + 500.0f * i;
        level.WindDir = 270.0f + 3.0f * i;
        level.WindSpeed = 5.0f + i;
        levels.push_back(level);
    }
    return levels;
}

std::vector<CoordinateRecord> LotCoordinates() {
    std::vector<CoordinateRecord> records;
    for (int i = 0; i < 20; ++i)
        records.push_back({5.0f * i, 3.0f + 30.0f * i, 1000.0f, 700.0f + 50.0f * i, 0});
    return records;
}

std::string EdtBytes(const std::vector<LevelRecord>& levels) {
    std::string bytes(EdtHeaderSize, ' ');
    bytes.replace(0, 12, "EDT A0011231");
    for (const LevelRecord& level : levels)
        bytes.append(reinterpret_cast<const char*>(&level), sizeof level);
    return bytes;
}

std::string CoordinateFileBytes(const std::vector<CoordinateRecord>& records) {
    std::string bytes = "CR1 A0011231   ";
    bytes += static_cast<char>(CoordinateRecordSize);
    bytes += '\0';
    for (const CoordinateRecord& r : records) {
        char record[CoordinateRecordSize] = {};
        std::memcpy(record + 2, &r.time, 4);
        std::memcpy(record + 6, &r.rangeTens, 4);
        std::memcpy(record + 10, &r.elevationUnits, 4);
        std::memcpy(record + 14, &r.azimuthUnits, 4);
        record[18] = static_cast<char>(r.flag);
        bytes.append(record, sizeof record);
    }
    return bytes;
}

} // namespace vkt::pipeline
