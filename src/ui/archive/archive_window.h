// The archive panel in the main window: "Выпуск" → "Архив..." shows it (and whether it
// is shown is kept in the given settings file, the user's own), a flight of its table opens as the
// primary flight with its own file kind, or as the secondary flight through the
// secondary command of its ground system.
#pragma once

#include <filesystem>

namespace vkt {

class ArchivePanel;
class MainWindow;
class PrimaryFlightOpener;
struct ArchiveEntry;

// Opens the flight as the secondary flight (the dialogs answered with its files); the
// status bar says why not when no primary flight is loaded yet.
void OpenSecondaryFlight(MainWindow& window, const ArchiveEntry& entry);

// The panel lives as long as the window.
ArchivePanel* InstallArchivePanel(MainWindow& window, PrimaryFlightOpener& tools,
                                  const std::filesystem::path& configFile);

} // namespace vkt
