// The archive panel in the main window: "Выпуск" → "Архив..." shows it (and whether it
// is shown is kept in the given settings file, the user's own), a flight of its table opens as the
// primary flight with its own file kind, or as the secondary flight through the
// secondary command of its ground system.
#pragma once

#include "commands/command.h"

#include <filesystem>
#include <functional>

class QMainWindow;

namespace vkt {

class ArchivePanel;
class MainMenu;
class PrimaryFlightOpener;
class QtOperatorPort;
class Session;
struct ArchiveEntry;

// The parts of the main window the archive panel uses: the window it docks into, the
// session that says whether a secondary load may run, the port whose dialogs a load's
// files answer, the menu it adds "Архив..." to, and the window's run of a menu command
// (which shows the new state).
struct ArchiveWindow {
    QMainWindow& frame;
    const Session& session;
    QtOperatorPort& port;
    MainMenu& menu;
    std::function<void(Command)> runCommand;
};

// Opens the flight as the secondary flight (the dialogs answered with its files); the
// status bar says why not when no primary flight is loaded yet.
void OpenSecondaryFlight(const ArchiveWindow& window, const ArchiveEntry& entry);

// The panel lives as long as the window.
ArchivePanel* InstallArchivePanel(const ArchiveWindow& window, PrimaryFlightOpener& tools,
                                  const std::filesystem::path& configFile);

} // namespace vkt
