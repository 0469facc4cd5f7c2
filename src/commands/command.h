// The viewer's commands: one entry per command of the session, whichever front end
// runs it (the window's menu, the command line, the tests). Each command has the
// component name of its menu item and the menu item whose enabled state decides
// whether it may run. Session::Run(Command) runs one; Session::CanRun(Command) says
// whether it may.
#pragma once

#include "commands/menu_state.h"

#include <array>
#include <optional>
#include <string_view>

namespace vkt {

enum class Command {
    Primary,         // "&Первичный"
    PrimaryPrev,     // "Предыдущий день"
    PrimarySame,     // "Тот же день"
    PrimaryNext,     // "Следующий день"
    Secondary,       // "Вторичный"
    SecondaryM,      // "Вторичный(АВК-М)"
    SecondaryLot,    // "Вторичный(АВК-ЛОТ)"
    ClearSecondary,  // "Очистить вторичный"
    ExportStaticMap, // "Карты Гугл-статика": the ".htm" static-map page
    ExportKml,       // "Гугл Планета Земля": the ".kml" document
    TdRequest, // "Периоды телеметрии(Вектор-М)": ticks or unticks the request
    ExportLevelsCsv, // "Экспорт" → "Таблица уровней (CSV)"
    ExportGpx,       // "Экспорт" → "Трек (GPX)"
    ExportNetcdf,    // "Экспорт" → "netCDF (CF)"
    ExportIgra2,     // "Экспорт" → "IGRA 2"
    ExportBufr,      // "Экспорт" → "BUFR (TEMP)"
    SecondaryBufr, // "Вторичный" → "BUFR…": a BUFR TEMP message as the secondary flight
};

inline constexpr std::array<Command, 17> AllCommands{
    Command::Primary,      Command::PrimaryPrev,    Command::PrimarySame,
    Command::PrimaryNext,  Command::Secondary,      Command::SecondaryM,
    Command::SecondaryLot, Command::ClearSecondary, Command::ExportStaticMap,
    Command::ExportKml,    Command::TdRequest,      Command::ExportLevelsCsv,
    Command::ExportGpx,    Command::ExportNetcdf,   Command::ExportIgra2,
    Command::ExportBufr,   Command::SecondaryBufr};

// The component name of the command's menu item: "idPrimary", "idGMStatic", "idKML",
// "mniTDRequest" ...
std::string_view CommandName(Command command);

// The menu item whose enabled state the command follows: its own item, idExportTraj
// for both trajectory exports, idSecondary for the BUFR secondary, none for the period
// request (always available) and for the data exports (they follow the flights' data:
// Session::CanRun).
std::optional<MenuItem> EnablingItem(Command command);

// The item a command that may not run is reported by: its enabling item, or the
// command's own item when it follows none.
std::string_view EnablingItemName(Command command);

// The four loads of a primary flight: "&Первичный" and the three neighbour days.
bool IsPrimaryLoad(Command command);

} // namespace vkt
