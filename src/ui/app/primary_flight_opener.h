// Opening a flight as the primary flight from outside the flight dialog (the recent
// flights, a file dropped onto the window) and the recent-flights submenu of "&Выпуск",
// which gets every primary flight that a command has loaded.
#pragma once

#include "commands/command.h"
#include "store/file_kind.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <string>

namespace vkt {

class MainMenu;
class RecentFlightsMenu;
class Session;

class PrimaryFlightOpener : public QObject {
    Q_OBJECT
public:
    // The window's load of a primary flight with a file kind (it shows the new state).
    using PrimaryLoad = std::function<void(const std::filesystem::path&, FileKind)>;

    // The recent flights go into the menu "&Выпуск" of the menu; settingsFile: the user's
    // settings that keep them.
    PrimaryFlightOpener(MainMenu& menu, const Session& session, PrimaryLoad load,
                        const std::filesystem::path& settingsFile, QObject* parent);

    // Opens a flight as the primary flight with the given file kind, as the open dialog
    // would.
    void OpenPrimary(const std::filesystem::path& flight, FileKind kind);
    // After every menu command: a primary load that read its TAE file as the other ground
    // system's offers to open it with its own kind; a newly loaded primary flight goes
    // to the recent list.
    void AfterCommand(Command command);
    // A primary flight that loaded goes to the recent list, with the kind that read it.
    void RememberPrimaryFlight();

    RecentFlightsMenu& RecentFlights() const { return *recent_; }

signals:
    // A flight was opened through OpenPrimary.
    void FlightOpened();

private:
    // Asks whether to open the flight with the kind its content names; true when it was.
    bool OfferOwnKind();

    const Session& session_;
    PrimaryLoad load_;
    RecentFlightsMenu* recent_ = nullptr;
    std::string lastPrimary_;
};

} // namespace vkt
