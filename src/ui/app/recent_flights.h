// The recently opened primary flights: a submenu of "&Выпуск" with the last flights,
// newest first, and an item that clears the list. The list is kept in the viewer's
// configuration file, in a section of its own ("RECENT"), with the file kind each
// flight was opened with.
#pragma once

#include "store/file_kind.h"

#include <QObject>

#include <filesystem>
#include <vector>

class QMenu;

namespace vkt {

struct RecentFlight {
    std::filesystem::path file;
    FileKind fileKind = DefaultFileKind;
    bool operator==(const RecentFlight&) const = default;
};

inline constexpr int RecentFlightsKept = 8;

// The list as stored; a missing file or section gives an empty list.
std::vector<RecentFlight> ReadRecentFlights(const std::filesystem::path& settingsFile);
// Replaces the stored list, keeping every other section and key of the file.
void WriteRecentFlights(const std::filesystem::path& settingsFile,
                        const std::vector<RecentFlight>& flights);
// The flight first, without an earlier entry of the same file, at most
// RecentFlightsKept entries.
std::vector<RecentFlight> WithRecentFlight(std::vector<RecentFlight> flights,
                                           const RecentFlight& flight);

class RecentFlightsMenu : public QObject {
    Q_OBJECT
public:
    // Builds the submenu "Последние выпуски" into the parent menu.
    RecentFlightsMenu(QMenu& parent, std::filesystem::path settingsFile);

    void Add(const RecentFlight& flight);
    void Clear();
    const std::vector<RecentFlight>& Flights() const { return flights_; }
    QMenu& Menu() const { return *menu_; }

signals:
    void FlightChosen(const vkt::RecentFlight& flight);

private:
    void Rebuild();

    std::filesystem::path settingsFile_;
    std::vector<RecentFlight> flights_;
    QMenu* menu_ = nullptr;
};

} // namespace vkt
