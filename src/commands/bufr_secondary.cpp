#include "commands/bufr_secondary.h"

#include "analysis/thermodynamics.h"
#include "store/launch_time.h"
#include "store/misc_lib.h"

#include <cstdio>

namespace vkt {

namespace {

float OrNoValue(const std::optional<double>& value) {
    return value ? static_cast<float>(*value) : NoValue;
}

// A value right-aligned in its column, "-" where the message has none.
std::string Column(const std::optional<double>& value, int width, int decimals) {
    char text[48];
    if (value)
        std::snprintf(text, sizeof text, "%*.*f", width, decimals, *value);
    else
        std::snprintf(text, sizeof text, "%*s", width, "-");
    return text;
}

} // namespace

void PutBufrTempLevels(const BufrTemp& temp, SoundingStore& store) {
    store.SecondaryLevels.Clear();
    store.SecondaryDewPoints.Clear(); // none beside these levels: the store's TAE dew points
    int lastWind = -1;
    for (const BufrTempLevel& level : temp.levels) {
        LevelRecord record;
        record.Pressure = static_cast<float>(level.p);
        record.Height = OrNoValue(level.z);
        record.Temperature = OrNoValue(level.t);
        record.Humidity = level.t && level.td
                              ? static_cast<float>(RelativeHumidity(*level.t, *level.td))
                              : NoValue;
        record.WindDir = OrNoValue(level.dir);
        record.WindSpeed = OrNoValue(level.speed);
        if (level.dir && level.speed)
            lastWind = store.SecondaryLevels.Count();
        store.SecondaryLevels.AddRecord(record);
    }
    store.SecondaryLastWindLevel = lastWind;
}

std::vector<std::string> BufrTempLines(const BufrTemp& temp, std::string_view fileName) {
    std::string head = "BUFR TEMP " + std::string(fileName);
    if (temp.wmoIndex)
        head += ", станция " + std::to_string(*temp.wmoIndex);
    if (temp.launch)
        head += ", выпуск " + UtcTimeText(*temp.launch);
    if (temp.latitude && temp.longitude)
        head += ", " + FloatToStrTrim(0, 5, *temp.latitude) + " " +
                FloatToStrTrim(0, 5, *temp.longitude);
    if (temp.heightMetres)
        head += ", " + FloatToStrTrim(0, 1, *temp.heightMetres) + " м";
    std::vector<std::string> lines{head, "  P гПа  H гпм   T °C  Td °C  dd °  ff м/с"};
    for (const BufrTempLevel& level : temp.levels)
        lines.push_back(Column(level.p, 7, 1) + Column(level.z, 7, 0) + Column(level.t, 7, 1) +
                        Column(level.td, 7, 1) + Column(level.dir, 6, 0) +
                        Column(level.speed, 8, 1));
    return lines;
}

} // namespace vkt
