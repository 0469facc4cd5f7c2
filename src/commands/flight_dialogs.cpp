#include "commands/flight_dialogs.h"

#include "flights/coordinate_files.h"
#include "flights/flight_files.h"
#include "store/misc_lib.h"

namespace vkt {

namespace {

constexpr std::string_view PrimaryFilters =
    "Данные зондирования АВК-АП(*.TAE3)|*.TAE3|Данные зондирования МАРЛ и Вектор "
    "(TAE03,TAE3?)|*.TAE03;*.TAE3|Первичные данные(RAW)|*.RAW;*.RAWDATA|Сырые "
    "данные(TU,CRD)|*.TU;*.CRD";
constexpr std::string_view SecondaryFilters =
    "Данные зондирования АВК-АП(*.TAE3)|*.TAE3|Данные зондирования МАРЛ и Вектор "
    "(TAE03,TAE3?)|*.TAE03;*.TAE3|Сырые данные(TU,CRD)|*.TU;*.CRD";
constexpr std::string_view PeriodFilters = "Периоды телеметрии Вектор|*.TD;*.CD";
constexpr std::string_view KnFilters =
    "Данные зондирования АВКМ (KN*.*)|KN*.*|Данные зондирования АВКМ (KN*.*)|*.KN";
constexpr std::string_view EdtFilters = "Данные зондирования АВК-ЛОТ (*.EDT)|*.EDT";
// A message received from the network may have any name.
constexpr std::string_view BufrFilters =
    "Сообщения BUFR (*.bufr;*.bin)|*.bufr;*.BUFR;*.bin;*.BIN|Все файлы (*)|*";
constexpr std::string_view CoordinateFilters = "Первичные данные координат (*.CR?)|*.CR?";

FileDialogRequest Dialog(std::string_view title, std::string_view filters, int filterIndex,
                         std::string fileName, std::string defaultExt, std::string folder) {
    FileDialogRequest request;
    request.title = title;
    request.filters = ParseFilterList(filters);
    request.filterIndex = filterIndex;
    request.fileName = std::move(fileName);
    request.defaultExt = std::move(defaultExt);
    request.folder = std::move(folder);
    return request;
}

} // namespace

std::vector<FileFilter> ParseFilterList(std::string_view filters) {
    const auto nextField = [&filters] {
        const auto bar = filters.find('|');
        const std::string_view field = filters.substr(0, bar);
        filters.remove_prefix(bar == std::string_view::npos ? filters.size() : bar + 1);
        return std::string(field);
    };
    std::vector<FileFilter> list;
    while (!filters.empty()) {
        std::string description = nextField();
        list.push_back({std::move(description), nextField()});
    }
    return list;
}

FileDialogRequest PrimaryFlightDialog(FileKind kind, std::string_view pattern,
                                      const std::string& dataFolder) {
    return Dialog(FlightDialogTitle, PrimaryFilters, FilterIndexOf(kind), std::string(pattern),
                  "TAE3", dataFolder);
}

std::string FileKindDescription(FileKind kind) {
    return ParseFilterList(PrimaryFilters)
        .at(static_cast<std::size_t>(FilterIndexOf(kind) - 1))
        .description;
}

FileDialogRequest TelemetryPeriodDialog(std::string_view crdName, const std::string& dataFolder) {
    const std::string day = FirstCharacters(crdName, 8);
    return Dialog("Найдите периоды телеметрии " + FileNameNoExt(crdName), PeriodFilters, 1,
                  day + "-????.TD;" + day + "-????.CD", "TD;CD", dataFolder);
}

FileDialogRequest SecondaryFlightDialog(int entry, const std::string& dataFolder) {
    return Dialog(FlightDialogTitle, SecondaryFilters, entry, "", "TAE3", dataFolder);
}

FileDialogRequest KnFlightDialog(const std::string& secondaryDataFolder) {
    return Dialog(FlightDialogTitle, KnFilters, 1, "KN*.*;*.KN", ".KN", secondaryDataFolder);
}

FileDialogRequest EdtFlightDialog(const std::string& secondaryDataFolder) {
    return Dialog(FlightDialogTitle, EdtFilters, 1, "*.EDT", ".EDT", secondaryDataFolder);
}

FileDialogRequest BufrFlightDialog(const std::string& secondaryDataFolder) {
    return Dialog(FlightDialogTitle, BufrFilters, 1, "", ".bufr", secondaryDataFolder);
}

FileDialogRequest CoordinateDialog(const std::filesystem::path& edtFile) {
    CoordinateFilePattern files = CoordinateFilesOf(edtFile);
    return Dialog("Найдите данные координат", CoordinateFilters, 1, std::move(files.mask), "",
                  FolderWithSeparator(files.folder));
}

} // namespace vkt
