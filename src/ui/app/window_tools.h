// What the main window offers beyond its menu and pages, each in a unit of its own: the
// mouse on the charts (ChartInteractions, with the context menu and the editor), the
// right click on raw temperatures (TemperatureToleranceClicks), the recent flights
// (PrimaryFlightOpener), dropped flight files (FlightDropTarget), the window's place and
// size (WindowGeometryKeeper) and the about box. All live as long as the window; the
// recent flights and the geometry are kept in the user's settings, not in the
// configuration file that other programs read.
#pragma once

#include <filesystem>

namespace vkt {

class MainWindow;
class PrimaryFlightOpener;

// Installs everything above on the window. configFile: the configuration file, from
// which the sections that earlier versions kept there move to the user's settings.
// Returns the opener of primary flights, which other parts of the window open flights with.
PrimaryFlightOpener& InstallWindowTools(MainWindow& window,
                                        const std::filesystem::path& configFile);

} // namespace vkt
