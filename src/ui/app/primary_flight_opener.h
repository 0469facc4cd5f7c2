// Opening a flight as the primary flight from outside the flight dialog (the recent
// flights, a file dropped onto the window) and the recent-flights submenu of "&Выпуск",
// which gets every primary flight that a command has loaded.
#pragma once

#include "store/file_kind.h"

#include <QObject>

#include <filesystem>
#include <string>

namespace vkt {

class MainWindow;
class RecentFlightsMenu;

class PrimaryFlightOpener : public QObject {
    Q_OBJECT
public:
    // settingsFile: the user's settings that keep the recent flights.
    PrimaryFlightOpener(MainWindow& window, const std::filesystem::path& settingsFile);

    // Opens a flight as the primary flight with the given file kind, as the open dialog
    // would.
    void OpenPrimary(const std::filesystem::path& flight, FileKind kind);
    // After every menu command: a newly loaded primary flight goes to the recent list.
    void RememberPrimaryFlight();

    RecentFlightsMenu& RecentFlights() const { return *recent_; }

signals:
    // A flight was opened through OpenPrimary.
    void FlightOpened();

private:
    MainWindow& window_;
    RecentFlightsMenu* recent_ = nullptr;
    std::string lastPrimary_;
};

} // namespace vkt
