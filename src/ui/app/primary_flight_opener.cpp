#include "ui/app/primary_flight_opener.h"

#include "commands/session.h"
#include "flights/flight_files.h"
#include "ui/app/main_menu.h"
#include "ui/app/recent_flights.h"

#include <QAction>
#include <QMenu>

namespace vkt {

PrimaryFlightOpener::PrimaryFlightOpener(MainMenu& menu, const Session& session, PrimaryLoad load,
                                         const std::filesystem::path& settingsFile, QObject* parent)
    : QObject(parent), session_(session), load_(std::move(load)) {
    QMenu* flights = menu.Item("idAscnt1").menu();
    recent_ = new RecentFlightsMenu(*flights, settingsFile);
    connect(recent_, &RecentFlightsMenu::FlightChosen, this,
            [this](const RecentFlight& flight) { OpenPrimary(flight.file, flight.fileKind); });
}

void PrimaryFlightOpener::OpenPrimary(const std::filesystem::path& flight, FileKind kind) {
    load_(flight, kind);
    RememberPrimaryFlight();
    emit FlightOpened();
}

void PrimaryFlightOpener::RememberPrimaryFlight() {
    const SoundingStore& store = session_.Store();
    const std::string flight = store.DataFolder + '/' + store.PrimaryFileName;
    if (store.PrimaryFileName.empty() || flight == lastPrimary_)
        return;
    lastPrimary_ = flight;
    if (const auto file = FindFlightFile(store.DataFolder, store.PrimaryFileName))
        recent_->Add({*file, session_.FileKind()});
}

} // namespace vkt
