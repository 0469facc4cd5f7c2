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
};

inline constexpr std::array<Command, 11> AllCommands{
    Command::Primary,         Command::PrimaryPrev, Command::PrimarySame,  Command::PrimaryNext,
    Command::Secondary,       Command::SecondaryM,  Command::SecondaryLot, Command::ClearSecondary,
    Command::ExportStaticMap, Command::ExportKml,   Command::TdRequest};

// The component name of the command's menu item: "idPrimary", "idGMStatic", "idKML",
// "mniTDRequest" ...
std::string_view CommandName(Command command);

// The menu item whose enabled state the command follows: its own item, idExportTraj
// for both exports, none for the period request (always available).
std::optional<MenuItem> EnablingItem(Command command);

} // namespace vkt
