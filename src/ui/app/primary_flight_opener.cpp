/*
 * Loads a primary flight through the window's callback, then asks the session what it holds to
 * decide what follows. If the content names another file kind, the user may accept a reload with
 * it; otherwise the flight goes to the recent list. Menu commands join the same path after their
 * load, through AfterCommand. The session is held by reference and must outlive this object.
 */
#include "ui/app/primary_flight_opener.h"

#include "commands/flight_dialogs.h"
#include "commands/session.h"
#include "flights/flight_files.h"
#include "ui/app/main_menu.h"
#include "ui/app/recent_flights.h"
#include "ui/dialogs/qt_operator_port.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

namespace vkt {

PrimaryFlightOpener::PrimaryFlightOpener(MainMenu& menu, const Session& session, PrimaryLoad load,
                                         const std::filesystem::path& settingsFile, QObject* parent)
    : QObject(parent), session_(session), load_(std::move(load)) {
    QMenu* flights = menu.Item("idAscnt1").menu();
    // Owned by the flights menu it is given, so nothing here deletes it.
    recent_ = new RecentFlightsMenu(*flights, settingsFile);
    connect(recent_, &RecentFlightsMenu::FlightChosen, this,
            [this](const RecentFlight& flight) { OpenPrimary(flight.file, flight.fileKind); });
}

void PrimaryFlightOpener::OpenPrimary(const std::filesystem::path& flight, FileKind kind) {
    load_(flight, kind);
    // A true result means the nested OpenPrimary has already dealt with remembering the flight
    // under its new kind.
    if (!OfferOwnKind())
        RememberPrimaryFlight();
    emit FlightOpened();
}

void PrimaryFlightOpener::AfterCommand(Command command) {
    if (IsPrimaryLoad(command) && OfferOwnKind())
        return;
    RememberPrimaryFlight();
}

bool PrimaryFlightOpener::OfferOwnKind() {
    const auto own = session_.PrimaryKindOfContent();
    const SoundingStore& store = session_.Store();
    const auto file = FindFlightFile(store.DataFolder, store.PrimaryFileName);
    if (!own || !file)
        return false;
    const QString kind = QString::fromStdString(FileKindDescription(*own));
    // Both values go in with one arg call, so a %2 inside a file name stays as it is.
    const QString question =
        QStringLiteral("Файл %1 записан как «%2», а открыт с другим типом файла.\n"
                       "Открыть его как «%2»?")
            .arg(QString::fromStdString(file->filename().string()), kind);
    auto* window = qobject_cast<QWidget*>(parent());
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setObjectName(QStringLiteral("OwnKindQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes)
        return false;
    OpenPrimary(*file, *own);
    return true;
}

void PrimaryFlightOpener::RememberPrimaryFlight() {
    const SoundingStore& store = session_.Store();
    const auto kind = session_.LoadedPrimaryKind();
    if (store.PrimaryFileName.empty() || !kind)
        return; // a flight that did not load is not offered again
    // The kind is part of the key, so the same file opened with another kind counts as new; an
    // unchanged key stops later commands from rewriting the list.
    const std::string flight = store.DataFolder + '/' + store.PrimaryFileName + '\t' +
                               std::to_string(FilterIndexOf(*kind));
    if (flight == lastPrimary_)
        return;
    lastPrimary_ = flight;
    if (const auto file = FindFlightFile(store.DataFolder, store.PrimaryFileName))
        recent_->Add({*file, *kind});
}

} // namespace vkt
