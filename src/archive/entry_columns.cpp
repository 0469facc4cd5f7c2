#include "archive/entry_columns.h"

#include "archive/key_figures.h"
#include "store/ground_system.h"

#include <array>
#include <filesystem>

namespace vkt {

namespace {

EntryValue Number(const std::optional<double>& value) {
    return value ? EntryValue(*value) : EntryValue();
}

EntryValue Text(const std::string& text) {
    return text.empty() ? EntryValue() : EntryValue(text);
}

// The ground system by the name the flight dialogs give it.
EntryValue GroundSystemShown(const ArchiveEntry& entry) {
    const auto system = GroundSystemOfCode(entry.groundSystem);
    return system ? EntryValue(std::string(GroundSystemName(*system))) : Text(entry.groundSystem);
}

EntryValue LaunchDay(const ArchiveEntry& entry) {
    return entry.launch ? EntryValue(entry.launch->Text().substr(0, 10)) : EntryValue();
}

EntryValue LaunchHour(const ArchiveEntry& entry) {
    if (!entry.launch || !entry.launch->hour)
        return {};
    return entry.launch->Text().substr(11);
}

EntryValue StationIndex(const ArchiveEntry& entry) {
    return entry.station ? EntryValue(static_cast<double>(entry.station->synopticIndex))
                         : EntryValue();
}

template <std::optional<double> KeyFigures::*figure> EntryValue Figure(const ArchiveEntry& e) {
    return Number(e.figures.*figure);
}

template <std::optional<double> StationPlace::*coordinate>
EntryValue Coordinate(const ArchiveEntry& e) {
    return e.station ? Number((*e.station).*coordinate) : EntryValue();
}

const std::array<EntryColumn, 26> Columns{{
    {"name", "Выпуск",
     [](const ArchiveEntry& e) {
         return EntryValue(std::filesystem::path(e.mainFile).filename().string());
     }},
    {"date", "Дата", LaunchDay},
    {"time", "Срок", LaunchHour},
    {"groundSystem", "Система", [](const ArchiveEntry& e) { return Text(e.groundSystem); },
     GroundSystemShown},
    {"kind", "Вид файла",
     [](const ArchiveEntry& e) { return EntryValue(std::string(FlightKindName(e.kind))); },
     [](const ArchiveEntry& e) { return EntryValue(FlightKindTitle(e.kind)); }},
    {"levels", "Уровней",
     [](const ArchiveEntry& e) { return EntryValue(static_cast<double>(e.levels)); }},
    {"rawSamples", "Отсчётов",
     [](const ArchiveEntry& e) { return EntryValue(static_cast<double>(e.rawSamples)); }},
    {"highestHeight", "Высота подъёма, м",
     [](const ArchiveEntry& e) { return Number(Rounded(e.highestHeight, 1)); }},
    {"lowestPressure", "Мин. давление, гПа",
     [](const ArchiveEntry& e) { return Number(Rounded(e.lowestPressure, 10)); }},
    {"duration", "Длительность, с", [](const ArchiveEntry& e) { return Number(e.duration); }},
    {"tropopausePressure", "Тропопауза, гПа", Figure<&KeyFigures::tropopausePressure>},
    {"tropopauseHeight", "Тропопауза, м", Figure<&KeyFigures::tropopauseHeight>},
    {"tropopauseTemperature", "Тропопауза, °C", Figure<&KeyFigures::tropopauseTemperature>},
    {"maxWindSpeed", "Макс. ветер, м/с", Figure<&KeyFigures::maxWindSpeed>},
    {"maxWindDirection", "Макс. ветер, °", Figure<&KeyFigures::maxWindDirection>},
    {"maxWindHeight", "Макс. ветер, м", Figure<&KeyFigures::maxWindHeight>},
    {"freezingLevel", "Уровень 0 °C, м", Figure<&KeyFigures::freezingLevel>},
    {"cape", "CAPE, Дж/кг", Figure<&KeyFigures::cape>},
    {"precipitableWater", "Осаждаемая вода, мм", Figure<&KeyFigures::precipitableWater>},
    {"station", "Станция", StationIndex},
    {"latitude", "Широта", Coordinate<&StationPlace::latitude>},
    {"longitude", "Долгота", Coordinate<&StationPlace::longitude>},
    {"stationHeight", "Высота станции, м",
     [](const ArchiveEntry& e) {
         return e.station ? EntryValue(e.station->heightMetres) : EntryValue();
     }},
    {"error", "Ошибка", [](const ArchiveEntry& e) { return Text(e.error); }},
    {"companions", "Файлы", [](const ArchiveEntry& e) { return Text(e.companions); }},
    {"file", "Путь", [](const ArchiveEntry& e) { return EntryValue(e.mainFile); }},
}};

} // namespace

std::span<const EntryColumn> EntryColumns() {
    return Columns;
}

EntryValue ShownValue(const EntryColumn& column, const ArchiveEntry& entry) {
    return column.shown ? column.shown(entry) : column.value(entry);
}

} // namespace vkt
