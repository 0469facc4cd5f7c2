// The sounding analysis of arbitrary processed levels: the records either as raw bytes
// (any float, NaN and infinity included) or shaped into a plausible ascent with equal and
// rising pressures, repeated heights, any humidity and wind. The analysis and the
// comparison of the two halves must not throw, and the last guard must find no NaN or
// infinite value of theirs to remove.
#include "analysis/finite_results.h"
#include "analysis/flight_comparison.h"
#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "support/tolerated.h"

#include <cstring>
#include <vector>

namespace {

using vkt::LevelRecord;

std::vector<LevelRecord> RawRecords(const std::uint8_t* data, std::size_t size) {
    std::vector<LevelRecord> records(size / sizeof(LevelRecord));
    if (!records.empty())
        std::memcpy(records.data(), data, records.size() * sizeof(LevelRecord));
    return records;
}

// Six bytes a level: pressure fall, height rise, temperature, humidity, direction, speed.
std::vector<LevelRecord> ShapedRecords(const std::uint8_t* data, std::size_t size) {
    std::vector<LevelRecord> records;
    double p = 1100.0 - (size > 0 ? data[0] : 0);
    double z = 0;
    for (std::size_t i = 1; i + 6 <= size; i += 6) {
        const std::uint8_t* b = data + i;
        p += b[0] > 250 ? 5.0 : -b[0] / 10.0;
        z += b[1] * 2.0;
        LevelRecord r;
        r.Pressure = static_cast<float>(p);
        r.Height = static_cast<float>(z);
        r.Temperature = static_cast<float>((b[2] - 128) * 0.5);
        r.Humidity = b[3] == 0 ? vkt::NoValue : static_cast<float>(b[3] * 0.45);
        r.WindDir = static_cast<float>(b[4] * 1.5);
        r.WindSpeed = static_cast<float>(b[5] * 0.3);
        records.push_back(r);
    }
    return records;
}

// CAPE is never negative, CIN never positive.
bool SignsHold(const vkt::ParcelResult& parcel) {
    return (!parcel.cape || *parcel.cape >= 0) && (!parcel.cin || *parcel.cin <= 0);
}

bool SignsHold(const vkt::SoundingAnalysis& analysis) {
    return SignsHold(analysis.surfaceBased) && SignsHold(analysis.mixedLayer) &&
           SignsHold(analysis.mostUnstable);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::vector<LevelRecord> records =
        data[0] % 2 == 0 ? RawRecords(data + 1, size - 1) : ShapedRecords(data + 1, size - 1);
    const std::size_t half = records.size() / 2;
    const vkt::Sounding primary = vkt::BuildSounding(records);
    const vkt::Sounding secondary =
        vkt::BuildSounding(std::span<const LevelRecord>(records).subspan(half));
    const vkt::SoundingAnalysis analysis = vkt::AnalyseSounding(primary);
    vkt::fuzz::Require(!vkt::GuardDroppedValues(analysis.notes));
    vkt::fuzz::Require(SignsHold(analysis));
    const vkt::FlightComparison comparison = vkt::CompareFlights(primary, secondary);
    vkt::fuzz::Require(!vkt::GuardDroppedValues(comparison.notes));
    return 0;
}
