#include "commands/bufr_secondary.h"

#include "analysis/thermodynamics.h"
#include "store/launch_time.h"
#include "store/misc_lib.h"

namespace vkt {

namespace {

float OrNoValue(const std::optional<double>& value) {
    return value ? static_cast<float>(*value) : NoValue;
}

std::string Field(std::string_view label, const std::optional<double>& value, int decimals) {
    return std::string(label) + (value ? FloatToStrTrim(0, decimals, *value) : "-");
}

} // namespace

void PutBufrTempLevels(const BufrTemp& temp, SoundingStore& store) {
    store.SecondaryLevels.Clear();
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
    std::vector<std::string> lines{head, "P гПа   H гпм   T °C   Td °C   dd °   ff м/с"};
    for (const BufrTempLevel& level : temp.levels)
        lines.push_back(Field("", level.p, 1) + Field("  ", level.z, 0) + Field("  ", level.t, 1) +
                        Field("  ", level.td, 1) + Field("  ", level.dir, 0) +
                        Field("  ", level.speed, 1));
    return lines;
}

} // namespace vkt
