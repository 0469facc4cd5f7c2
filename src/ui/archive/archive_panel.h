// The dockable panel "Архив": every flight of an archive folder with its key figures. A
// folder chooser (the folder and the sub-folder choice are kept in the configuration
// file), a table sortable by every column, a text filter and a date range, a calendar
// that marks the days with flights (a click shows that day's flights), and the scan in
// the background with a progress bar and a cancel button. While the panel is shown the
// table follows the archive: a new, removed or renamed file in a scanned folder, or a
// change of the main file of one of the latest flights, scans again (through the scan
// cache, which reads only what changed). A double click opens the flight as the primary
// flight with its own file kind; the context menu opens it as the secondary flight.
#pragma once

#ifndef Q_MOC_RUN // moc does not parse the standard library headers these include
#include "archive/archive_entry.h"
#endif

#include <QDockWidget>

#include <filesystem>

class QCalendarWidget;
class QCheckBox;
class QDateEdit;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace vkt {

class ArchiveFilterModel;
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
    // The folder's field: a path typed into it is scanned on Enter.
    QLineEdit& FolderField() const { return *folderText_; }
    QLabel& Status() const { return *status_; }
    QCalendarWidget& Calendar() const { return *calendar_; }
    bool Scanning() const;
    // The entry of a row of the table as shown (sorted and filtered).
    const ArchiveEntry& EntryAt(int row) const;

signals:
    void OpenPrimaryRequested(const vkt::ArchiveEntry& entry);
    void OpenSecondaryRequested(const vkt::ArchiveEntry& entry);

private:
    QWidget* BuildFolderRow();
    QWidget* BuildFilterRow();
    QWidget* BuildProgressRow();
    void ChooseFolder();
    void FolderTyped();
    void ApplyDateRange();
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
    QLineEdit* folderText_ = nullptr;
    QCheckBox* recursiveBox_ = nullptr;
    QLineEdit* text_ = nullptr;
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
