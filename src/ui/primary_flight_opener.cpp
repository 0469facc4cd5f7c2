#include "ui/primary_flight_opener.h"

#include "store/misc_lib.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/recent_flights.h"

#include <QAction>
#include <QMenu>

#include <optional>

namespace vkt {
namespace {

// The file of the folder whose upper-cased name is the given one (archive files come
// with mixed-case names).
std::optional<std::filesystem::path> FileNamed(const std::filesystem::path& folder,
                                               const std::string& upperName) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (UpperAscii(entry.path().filename().string()) == upperName)
            return entry.path();
    return std::nullopt;
}

} // namespace

PrimaryFlightOpener::PrimaryFlightOpener(MainWindow& window,
                                         const std::filesystem::path& settingsFile)
    : QObject(&window), window_(window) {
    QMenu* flights = window_.Menu().Item("idAscnt1").menu();
    recent_ = new RecentFlightsMenu(*flights, settingsFile);
    connect(recent_, &RecentFlightsMenu::FlightChosen, this,
            [this](const RecentFlight& flight) { OpenPrimary(flight.file, flight.fileKind); });
}

void PrimaryFlightOpener::OpenPrimary(const std::filesystem::path& flight, int fileKind) {
    FileDialogAnswer answer;
    answer.files.push_back(std::filesystem::absolute(flight));
    answer.filterIndex = fileKind;
    window_.Port().AnswerNextDialog(answer);
    window_.RunMenuCommand("idPrimary");
    window_.Port().ForgetPresetAnswers(); // a load that stopped before its dialog leaves none
    RememberPrimaryFlight();
    emit FlightOpened();
}

void PrimaryFlightOpener::RememberPrimaryFlight() {
    const SoundingStore& store = window_.CommandSession().Store();
    const std::string flight = store.DataFolder + '/' + store.PrimaryFileName;
    if (store.PrimaryFileName.empty() || flight == lastPrimary_)
        return;
    lastPrimary_ = flight;
    if (const auto file = FileNamed(store.DataFolder, store.PrimaryFileName))
        recent_->Add({*file, window_.CommandSession().FileKind()});
}

} // namespace vkt
