/*
 * Creates the window's helper objects and wires their signals together. The charts' mouse handling
 * is made before the temperature clicks that use it, and the opener before the drop target that
 * hands flights to it.
 */
#include "ui/app/window_tools.h"

#include "settings/configuration_file.h"
#include "ui/app/about_box.h"
#include "ui/app/flight_drop.h"
#include "ui/app/main_menu.h"
#include "ui/app/main_window.h"
#include "ui/app/primary_flight_opener.h"
#include "ui/app/window_geometry.h"
#include "ui/charts/chart_interactions.h"
#include "ui/charts/temperature_tolerance_clicks.h"

namespace vkt {

PrimaryFlightOpener& InstallWindowTools(MainWindow& window,
                                        const std::filesystem::path& configFile) {
    const std::filesystem::path userSettings = UserSettingsFile();
    // This goes before the opener and the geometry keeper are made: the keeper reads its settings
    // in its constructor and would miss values that had not been moved yet.
    MoveViewerSectionsToUserSettings(configFile, userSettings);

    auto* charts = new ChartInteractions(window);
    auto* temperature = new TemperatureToleranceClicks(window, *charts);
    auto* opener = new PrimaryFlightOpener(window, userSettings);
    new FlightDropTarget(window, *opener);
    new WindowGeometryKeeper(window, userSettings);

    // Qt calls slots in the order they were connected, so after a command the flight is remembered
    // first and the temperature clicks are updated second.
    QObject::connect(&window.Menu(), &MainMenu::CommandChosen, opener,
                     &PrimaryFlightOpener::RememberPrimaryFlight);
    QObject::connect(&window.Menu(), &MainMenu::CommandChosen, temperature,
                     &TemperatureToleranceClicks::AfterCommand);
    QObject::connect(opener, &PrimaryFlightOpener::FlightOpened, temperature,
                     &TemperatureToleranceClicks::AfterCommand);
    QObject::connect(&window, &MainWindow::AboutRequested, &window,
                     [&window] { About1Click(&window); });
    return *opener;
}

} // namespace vkt
