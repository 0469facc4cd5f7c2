// The dockable panel "Архив": every flight of an archive folder with its key figures. A
// folder chooser (the folder and the sub-folder choice are kept in the configuration
// file), a table sortable by every column, a text filter, the launch hours («Сроки») and
// a date range, a calendar that marks the days with flights (a click shows that day's
// flights), and the scan in the background with a progress bar and a cancel button.
// While the panel is shown the table follows the archive: a new, removed or renamed file
// in a scanned folder, or a change of the main file of one of the latest flights, scans
// again (through the scan cache, which reads only what changed). A double click opens the
// flight as the primary flight with its own file kind; the context menu opens it as the
// secondary flight. Beside the table, the pages «Климат», «Разрез», «Ряды» and «Отчёт
// станции» show the flights the table shows (docs/cli-climatology.md): a click on a point
// of «Ряды» opens that flight as the primary flight.
#pragma once

#ifndef Q_MOC_RUN // moc does not parse the standard library headers these include
#include "archive/archive_entry.h"
#include "archive/climatology.h"
#endif

#include <QDockWidget>

#include <filesystem>
#include <optional>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QDateEdit;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

namespace vkt {

class ArchiveFilterModel;
class ClimatePage;
class KeyFigureSeries;
class StationReportPage;
class TimeSectionPage;
class ArchiveScanner;
class ArchiveTableModel;

class ArchivePanel : public QDockWidget {
    Q_OBJECT
public:
    // configFile: where the folder is remembered; cacheFile: the scan cache (empty: none).
    ArchivePanel(std::filesystem::path configFile, std::filesystem::path cacheFile,
                 QWidget* parent = nullptr);

    // Shows the flights of the folder (scanning it); remembered.
    void SetFolder(const std::filesystem::path& folder);
    void SetRecursive(bool recursive);
    void Rescan();

    QTableView& Table() const { return *table_; }
    ArchiveFilterModel& Rows() const { return *rows_; }
    QLineEdit& TextFilter() const { return *text_; }
    QLineEdit& LaunchHours() const { return *hours_; }
    // The folder's field: a path typed into it is scanned on Enter.
    QLineEdit& FolderField() const { return *folderText_; }
    QLabel& Status() const { return *status_; }
    QCalendarWidget& Calendar() const { return *calendar_; }
    bool Scanning() const;
    // The entry of a row of the table as shown (sorted and filtered).
    const ArchiveEntry& EntryAt(int row) const;
    // The entries the table shows, in its order: the selection the pages beside it show.
    std::vector<ArchiveEntry> ShownEntries() const;
    // The pages show the selection again now (they follow it after a short delay).
    void ShowSelection();
    // The climate of the calendar month of the flights scanned in that folder (whatever
    // the table's filter); none when the panel has scanned no flight of it that month.
    std::optional<MonthClimate> MonthClimateOfFolder(const std::filesystem::path& folder,
                                                     int month) const;

    QTabWidget& Pages() const { return *pages_; }
    ClimatePage& Climate() const { return *climate_; }
    TimeSectionPage& Section() const { return *section_; }
    KeyFigureSeries& Series() const { return *series_; }
    StationReportPage& Report() const { return *report_; }

signals:
    void OpenPrimaryRequested(const vkt::ArchiveEntry& entry);
    void OpenSecondaryRequested(const vkt::ArchiveEntry& entry);
    // A scan's entries are in the table.
    void EntriesShown();

private:
    QWidget* BuildFolderRow();
    QWidget* BuildFilterRow();
    QWidget* BuildProgressRow();
    void ChooseFolder();
    void FolderTyped();
    void ApplyDateRange();
    void ApplyLaunchHours(const QString& text);
    void DayChosen(const QDate& day);
    void ShowEntries(const std::vector<ArchiveEntry>& entries, bool cancelled,
                     const QStringList& problems);
    void ShowStatus();
    void MarkFlightDays();
    void WatchArchive();
    void ShowContextMenu(const QPoint& at);
    void Remember() const;

    std::filesystem::path configFile_;
    std::filesystem::path cacheFile_;
    std::filesystem::path folder_;
    bool recursive_ = false;
    bool scanCancelled_ = false;
    QStringList scanProblems_;
    ArchiveTableModel* entries_;
    ArchiveFilterModel* rows_;
    ArchiveScanner* scanner_;
    QFileSystemWatcher* watcher_;
    QTimer* rescanSoon_;
    QTimer* selectionSoon_;
    QTabWidget* pages_ = nullptr;
    ClimatePage* climate_ = nullptr;
    TimeSectionPage* section_ = nullptr;
    KeyFigureSeries* series_ = nullptr;
    StationReportPage* report_ = nullptr;
    QLineEdit* folderText_ = nullptr;
    QCheckBox* recursiveBox_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLineEdit* hours_ = nullptr;
    QCheckBox* dated_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QTableView* table_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace vkt
