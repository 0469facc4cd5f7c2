#include "readers/kn_reader.h"
#include "readers/file_finding.h"

#include "readers/fixed_columns.h"
#include "readers/format_sizes.h"
#include "readers/record_room.h"
#include "store/misc_lib.h"
#include "store/text_stream.h"

#include <string>

namespace vkt {

namespace {

constexpr std::size_t KnLevelLineLength = 50;
constexpr int HighestWindDirection = 361; // a larger direction means no wind measured
constexpr double KnTimeUnit = 0.055;      // s per telemetry time count
constexpr double KnAngleUnit = 0.06;      // degrees per angle count (6000 to the circle)

int IntegerField(std::string_view line, int first, int last) {
    return StrToInt(Trim(Columns(line, first, last)));
}

double DecimalField(std::string_view line, int first, int last) {
    return StrToFloat(Columns(line, first, last));
}

LevelRecord KnLevel(std::string_view line) {
    LevelRecord level;
    level.Height = static_cast<float>(IntegerField(line, 1, 5));
    level.Pressure = static_cast<float>(DecimalField(line, 6, 12));
    level.Temperature = static_cast<float>(DecimalField(line, 13, 18));
    level.Humidity = static_cast<float>(IntegerField(line, 26, 29));
    const int direction = IntegerField(line, 38, 40);
    const double speed = DecimalField(line, 41, 44);
    const bool noWind = direction > HighestWindDirection;
    level.WindDir = noWind ? NoValue : static_cast<float>(direction);
    level.WindSpeed = noWind ? NoValue : static_cast<float>(speed);
    return level;
}

float KnTime(double counts) {
    return static_cast<float>(counts * KnTimeUnit);
}
float KnAngle(double counts) {
    return static_cast<float>(counts * KnAngleUnit);
}

} // namespace

bool ReadKnLevels(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file) {
    store.SecondaryLevels.Clear();
    store.SecondaryDewPoints.Clear(); // the format gives no dew point
    TextStream text(file, MaxLevelFileBytes);
    RecordRoom room(file, text);
    int count = 0;
    int lastWind = 0;
    std::string line;
    try {
        while (!text.AtEnd()) {
            text.ReadRestOfLine(line);
            text.SkipLine();
            if (line.size() != KnLevelLineLength)
                continue; // report text, code groups, blank lines
            const LevelRecord level = KnLevel(line);
            room.Add(store.SecondaryLevels, level);
            if (IsWindLevel(level))
                lastWind = count;
            ++count;
        }
    } catch (...) {
        store.SecondaryLastWindLevel = lastWind;
        throw;
    }
    store.SecondaryLastWindLevel = lastWind;
    if (count == 0) // another kind of file that the АВК-М masks let through
        port.fileMessage(
            "Нет уровней АВК-М в файле " + file.filename().string() + "!",
            FirstLineFinding(file, "строк уровней в 50 знаков нет", FileCodePage::Cp866));
    return count > 0;
}

// k: time, range, elevation, azimuth; t: time, temperature; u: time, humidity. Every
// other character is passed over on its own.
bool ReadKnTelemetry(SoundingStore& store, OperatorPort&, const std::filesystem::path& file) {
    store.SecondaryCrd.Clear();
    store.SecondaryTu.Clear();
    TextStream text(file);
    RecordRoom room(file, text);
    while (!text.AtEndIgnoringBlanks()) {
        const char kind = text.ReadChar();
        if (kind == 'k') {
            CrdSample s;
            s.Time = KnTime(text.ReadNumber());
            s.SlantRange = static_cast<float>(text.ReadNumber());
            s.Elevation = KnAngle(text.ReadNumber());
            s.Azimuth = KnAngle(text.ReadNumber());
            text.SkipLine();
            room.Add(store.SecondaryCrd, s);
        } else if (kind == 't' || kind == 'u') {
            TuSample s;
            s.Time = KnTime(text.ReadNumber());
            const auto value = static_cast<float>(text.ReadNumber());
            s.Temperature = kind == 't' ? value : NoValue;
            s.Humidity = kind == 'u' ? value : NoValue;
            text.SkipLine();
            room.Add(store.SecondaryTu, s);
        }
    }
    return true;
}

} // namespace vkt
