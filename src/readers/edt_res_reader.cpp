#include "readers/edt_res_reader.h"

#include "readers/cut_file.h"

#include "readers/binary_file.h"
#include "readers/format_sizes.h"
#include "store/dat_file.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <system_error>
#include <vector>

namespace vkt {

namespace {

constexpr std::size_t EdtHeaderSize = 32;
constexpr std::size_t EdtRecordsPerRead = 1489; // about 64 KB per read

// Bytes 2 to 17 of a coordinate record: time, range, elevation, azimuth as float32.
constexpr std::uint16_t SmallestCoordinateRecord = 18;
constexpr std::uint16_t FlaggedCoordinateRecord = 21; // only this size has a flag byte
constexpr std::size_t FlagByte = 18;
constexpr int CoordinateReadBytes = 1 << 16;
constexpr float FirstRecordLatestTime = 10000; // a larger first time is a stale clock
constexpr double RangeUnit = 10.0;             // m
constexpr double AngleUnit = 0.06;             // degrees
constexpr float LowestElevation = -187.5f;     // units of 0.06 degrees

float FloatAt(const unsigned char* record, std::size_t offset) {
    float value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

CrdSample CoordinateSample(const unsigned char* record, bool firstRecord) {
    const float time = FloatAt(record, 2);
    const float range = FloatAt(record, 6);
    const float elevation = FloatAt(record, 10);
    const float azimuth = FloatAt(record, 14);
    CrdSample s;
    s.Time = firstRecord && time > FirstRecordLatestTime ? 0.0f : time;
    s.SlantRange = range == 0 ? NoValue : static_cast<float>(range * RangeUnit);
    s.Elevation = elevation < LowestElevation ? NoValue : static_cast<float>(elevation * AngleUnit);
    s.Azimuth = azimuth <= 0 ? NoValue : static_cast<float>(azimuth * AngleUnit);
    return s;
}

// Records are read a buffer at a time: one system call per record would cost more than
// everything else the reader does.
bool ReadCoordinateRecords(SoundingStore& store, t_Dat_File& file) {
    const std::uint16_t size = file.GetRecordSize();
    if (size < SmallestCoordinateRecord)
        return false; // the fields would lie past the end of the record
    const bool flagged = size == FlaggedCoordinateRecord;
    const std::int32_t count = file.GetRecordCount();
    const int perRead = std::max(1, CoordinateReadBytes / size);
    std::vector<unsigned char> records(static_cast<std::size_t>(perRead) * size);
    store.SecondaryCrd.Reserve(count);
    for (std::int32_t first = 0; first < count;) {
        const int got =
            file.ReadRecords(static_cast<std::uint16_t>(first), perRead, records.data());
        if (got == 0)
            return false;
        for (int r = 0; r < got; ++r) {
            const unsigned char* record = records.data() + static_cast<std::size_t>(r) * size;
            if (!flagged || record[FlagByte] <= 1)
                store.SecondaryCrd.AddRecord(CoordinateSample(record, first + r == 0));
        }
        first += got;
    }
    return true;
}

// Room for every record at once: the count follows from the file's size.
void ReserveForFile(tMyBaseArray<LevelRecord>& levels, const std::filesystem::path& file) {
    std::error_code unknown;
    const auto size = std::filesystem::file_size(file, unknown);
    if (!unknown && size > EdtHeaderSize)
        levels.Reserve(static_cast<int>(
            std::min<std::uintmax_t>((size - EdtHeaderSize) / sizeof(LevelRecord), INT_MAX)));
}

} // namespace

std::optional<std::string> EdtCutWarning(const std::filesystem::path& file) {
    std::error_code unknown;
    const auto size = std::filesystem::file_size(file, unknown);
    if (unknown || size == 0)
        return std::nullopt;
    if (size >= EdtHeaderSize && (size - EdtHeaderSize) % sizeof(LevelRecord) == 0)
        return std::nullopt;
    return CutFileText(file, "посреди записи уровня");
}

bool ReadEdtLevels(SoundingStore& store, OperatorPort&, const std::filesystem::path& file) {
    store.SecondaryLevels.Clear();
    store.SecondaryDewPoints.Clear(); // the format gives no dew point
    BinaryFile edt(file);
    std::vector<unsigned char> buffer(EdtRecordsPerRead * sizeof(LevelRecord));
    if (!edt.IsOpen())
        return false;
    edt.RefuseLargerThan(file, MaxLevelFileBytes);
    if (edt.Read(buffer.data(), EdtHeaderSize) != std::ptrdiff_t{EdtHeaderSize})
        return false;
    ReserveForFile(store.SecondaryLevels, file);
    int index = 0;
    int lastWind = -1;
    for (;;) {
        const std::ptrdiff_t got = edt.Read(buffer.data(), buffer.size());
        if (got < 0)
            return false;
        const std::size_t records = static_cast<std::size_t>(got) / sizeof(LevelRecord);
        for (std::size_t r = 0; r < records; ++r, ++index) {
            LevelRecord level;
            std::memcpy(&level, buffer.data() + r * sizeof(LevelRecord), sizeof level);
            store.SecondaryLevels.AddRecord(level);
            if (IsWindLevel(level))
                lastWind = index;
        }
        if (static_cast<std::size_t>(got) % sizeof(LevelRecord) != 0)
            return false; // an incomplete last record
        if (static_cast<std::size_t>(got) < buffer.size())
            break;
    }
    store.SecondaryLastWindLevel = lastWind;
    return true;
}

bool ReadResCoordinates(SoundingStore& store, OperatorPort& port,
                        const std::filesystem::path& file) {
    store.SecondaryCrd.Clear();
    bool read = false;
    try {
        const std::unique_ptr<t_Dat_File> coordinates = t_Dat_File::Create(file.string());
        read = coordinates && ReadCoordinateRecords(store, *coordinates);
    } catch (const std::exception&) {
        read = false; // unopenable, no record size, too many records
    }
    if (store.SecondaryCrd.Empty()) // another kind of file chosen in the coordinate dialog
        port.fileMessage("Нет координат АВК-ЛОТ в файле " + file.filename().string() + "!",
                         {file, "записей координат нет"});
    return read;
}

} // namespace vkt
