#include "readers/tu_crd_reader.h"

#include "readers/record_room.h"
#include "store/text_stream.h"

#include <numbers>

namespace vkt {

namespace {

float RadiansToDegrees(double radians) {
    return static_cast<float>(static_cast<long double>(radians) * 180.0L /
                              std::numbers::pi_v<long double>);
}

} // namespace

bool ReadTu(tMyBaseArray<TuSample>& samples, OperatorPort&, const std::filesystem::path& file) {
    samples.Clear();
    TextStream text(file);
    RecordRoom room(file, text);
    while (!text.AtEndIgnoringBlanks()) {
        TuSample s;
        s.Time = static_cast<float>(text.ReadNumber());
        s.Temperature = static_cast<float>(text.ReadNumber());
        s.Humidity = static_cast<float>(text.ReadNumber());
        text.SkipLine();
        room.Add(samples, s);
    }
    return true;
}

// The file gives azimuth before elevation, in radians.
bool ReadCrd(tMyBaseArray<CrdSample>& samples, OperatorPort&, const std::filesystem::path& file) {
    samples.Clear();
    TextStream text(file);
    RecordRoom room(file, text);
    while (!text.AtEndIgnoringBlanks()) {
        CrdSample s;
        s.Time = static_cast<float>(text.ReadNumber());
        s.SlantRange = static_cast<float>(text.ReadNumber());
        const double azimuth = text.ReadNumber();
        const double elevation = text.ReadNumber();
        text.SkipLine();
        s.Elevation = RadiansToDegrees(elevation);
        s.Azimuth = RadiansToDegrees(azimuth);
        room.Add(samples, s);
    }
    return true;
}

} // namespace vkt
