/*
 * Keeps one list of flights in memory, in the settings file and in a submenu. The constructor
 * reads the stored list; Add and Clear then change it, write it out and rebuild the items, in that
 * order. Choosing an item only emits FlightChosen, so the order of the list stays as it is until
 * Add is called.
 */
#include "ui/app/recent_flights.h"

#include "ui/shared/path_text.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <algorithm>

namespace vkt {
namespace {

constexpr const char* kSection = "RECENT";

} // namespace

std::vector<RecentFlight> ReadRecentFlights(const std::filesystem::path& settingsFile) {
    QSettings ini(PathText(settingsFile), QSettings::IniFormat);
    ini.beginGroup(QString::fromLatin1(kSection));
    std::vector<RecentFlight> flights;
    // Entries count from 1, and an empty one is skipped without ending the read, so a missing
    // File2 does not lose File3.
    for (int i = 1; i <= RecentFlightsKept; ++i) {
        const QString file = ini.value(QStringLiteral("File%1").arg(i)).toString();
        if (file.isEmpty())
            continue;
        bool ok = false;
        const int kind = ini.value(QStringLiteral("Kind%1").arg(i)).toString().toInt(&ok);
        // A kind that is missing or not a number falls back to DefaultFileKind, and the file is
        // still listed.
        flights.push_back({std::filesystem::path(file.toStdString()),
                           ok ? FileKindOfConfigurationValue(kind) : DefaultFileKind});
    }
    return flights;
}

void WriteRecentFlights(const std::filesystem::path& settingsFile,
                        const std::vector<RecentFlight>& flights) {
    QSettings ini(PathText(settingsFile), QSettings::IniFormat);
    // Without this, a list shrinking from eight flights to three would leave File4 to File8
    // behind.
    ini.remove(QString::fromLatin1(kSection));
    ini.beginGroup(QString::fromLatin1(kSection));
    int i = 0;
    for (const RecentFlight& flight : flights) {
        if (++i > RecentFlightsKept)
            break;
        ini.setValue(QStringLiteral("File%1").arg(i), PathText(flight.file));
        ini.setValue(QStringLiteral("Kind%1").arg(i), ConfigurationValueOf(flight.fileKind));
    }
    ini.endGroup();
    ini.sync();
}

std::vector<RecentFlight> WithRecentFlight(std::vector<RecentFlight> flights,
                                           const RecentFlight& flight) {
    // Only the file is compared, so a flight opened with a new kind replaces its old entry; a
    // ninth distinct file pushes out the last one.
    std::erase_if(flights, [&](const RecentFlight& f) { return f.file == flight.file; });
    flights.insert(flights.begin(), flight);
    if (flights.size() > static_cast<std::size_t>(RecentFlightsKept))
        flights.resize(RecentFlightsKept);
    return flights;
}

RecentFlightsMenu::RecentFlightsMenu(QMenu& parent, std::filesystem::path settingsFile)
    : QObject(&parent), settingsFile_(std::move(settingsFile)),
      flights_(ReadRecentFlights(settingsFile_)) {
    menu_ = new QMenu(QStringLiteral("Последние выпуски"), &parent);
    menu_->setObjectName(QStringLiteral("idRecentFlights"));
    // Goes second in the parent menu; with fewer than two items there, the null pointer makes
    // insertMenu append.
    parent.insertMenu(parent.actions().size() > 1 ? parent.actions().at(1) : nullptr, menu_);
    Rebuild();
}

void RecentFlightsMenu::Add(const RecentFlight& flight) {
    flights_ = WithRecentFlight(flights_, flight);
    WriteRecentFlights(settingsFile_, flights_);
    Rebuild();
}

void RecentFlightsMenu::Clear() {
    flights_.clear();
    WriteRecentFlights(settingsFile_, flights_);
    Rebuild();
}

void RecentFlightsMenu::Rebuild() {
    menu_->clear();
    int number = 0;
    for (const RecentFlight& flight : flights_) {
        const QString text = QStringLiteral("&%1 %2").arg(++number).arg(PathText(flight.file));
        QAction* action = menu_->addAction(text);
        // The flight is captured by value, since Add replaces flights_ and may run while this
        // signal is being handled.
        connect(action, &QAction::triggered, this, [this, flight] { emit FlightChosen(flight); });
    }
    menu_->addSeparator();
    QAction* clear = menu_->addAction(QStringLiteral("Очистить список"));
    clear->setObjectName(QStringLiteral("idClearRecent"));
    clear->setEnabled(!flights_.empty());
    connect(clear, &QAction::triggered, this, &RecentFlightsMenu::Clear);
    menu_->setEnabled(true);
}

} // namespace vkt
