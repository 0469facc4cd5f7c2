#include "ui/window_tools.h"

#include "settings/configuration_file.h"
#include "ui/about_box.h"
#include "ui/chart_interactions.h"
#include "ui/flight_drop.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/primary_flight_opener.h"
#include "ui/temperature_tolerance_clicks.h"
#include "ui/window_geometry.h"

namespace vkt {

PrimaryFlightOpener& InstallWindowTools(MainWindow& window,
                                        const std::filesystem::path& configFile) {
    const std::filesystem::path userSettings = UserSettingsFile();
    MoveViewerSectionsToUserSettings(configFile, userSettings);

    auto* charts = new ChartInteractions(window);
    auto* temperature = new TemperatureToleranceClicks(window, *charts);
    auto* opener = new PrimaryFlightOpener(window, userSettings);
    new FlightDropTarget(window, *opener);
    new WindowGeometryKeeper(window, userSettings);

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
