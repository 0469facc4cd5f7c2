/*
 * Scans a folder of flights and shows the result as a filtered table with a calendar, and as
 * climate, section, series and station report pages. Rescan starts the scanner, whose Finished
 * signal brings the entries to ShowEntries; from there they pass through the table model and the
 * filter model. Changes in the filtered rows start a short timer, after which ShowSelection feeds
 * the other pages with the rows on view. A file watcher starts another timer that leads back to
 * Rescan, so the panel follows the folder while it is visible. Folder and recursion are kept in
 * the settings file.
 */
#include "ui/archive/archive_panel.h"

#include "archive/climate_selection.h"
#include "archive/climatology.h"
#include "archive/flight_discovery.h"
#include "archive/station_report.h"
#include "ui/archive/archive_filter_model.h"
#include "ui/archive/archive_scanner.h"
#include "ui/archive/archive_table_model.h"
#include "ui/archive/climate_page.h"
#include "ui/archive/igra2_station_export.h"
#include "ui/archive/key_figure_series.h"
#include "ui/archive/station_report_page.h"
#include "ui/archive/time_section_view.h"
#include "ui/shared/path_text.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace vkt {

namespace {

const QString kFolderKey = QStringLiteral("ARCHIVE/Folder");
const QString kRecursiveKey = QStringLiteral("ARCHIVE/Recursive");
constexpr int WatchedLatestFlights = 50; // main files watched for a rewrite in place
constexpr int RescanDelayMs = 1000;      // a ground system writes a flight's files in a burst
constexpr int SelectionDelayMs = 150;    // typing in the filter changes the rows at each key

// ViewerApplication makes the C locale the default, so widgets that should show Russian month and
// day names have to be given this one explicitly.
QLocale RussianLocale() {
    return QLocale(QLocale::Russian, QLocale::Russia);
}

QDate DayOf(const LaunchTime& launch) {
    return QDate(launch.year, launch.month, launch.day);
}

} // namespace

// Builds the widgets first, then connects them, and reads the settings last, because reading them
// fills widgets that must exist by then. No scan starts here: the first one comes when the panel
// becomes visible with a folder set.
ArchivePanel::ArchivePanel(std::filesystem::path configFile, std::filesystem::path cacheFile,
                           QWidget* parent)
    : QDockWidget(QStringLiteral("Архив"), parent), configFile_(std::move(configFile)),
      cacheFile_(std::move(cacheFile)), entries_(new ArchiveTableModel(this)),
      rows_(new ArchiveFilterModel(*entries_, this)), scanner_(new ArchiveScanner(this)),
      watcher_(new QFileSystemWatcher(this)), rescanSoon_(new QTimer(this)),
      selectionSoon_(new QTimer(this)) {
    setObjectName(QStringLiteral("ArchivePanel"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(BuildFolderRow());
    layout->addWidget(BuildFilterRow());
    pages_ = new QTabWidget(content);
    auto* tablePage = new QWidget(pages_);
    auto* body = new QHBoxLayout(tablePage);
    body->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableView(tablePage);
    table_->setModel(rows_);
    // Turning sorting on sorts at once by the header's current column, so the call that clears the
    // sort column has to come after it.
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder); // the archive's order until a click
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->verticalHeader()->hide();
    calendar_ = new QCalendarWidget(tablePage);
    calendar_->setLocale(RussianLocale());
    calendar_->setGridVisible(true);
    calendar_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    body->addWidget(table_, 1);
    body->addWidget(calendar_, 0, Qt::AlignTop);
    climate_ = new ClimatePage(pages_);
    section_ = new TimeSectionPage(pages_);
    series_ = new KeyFigureSeries(pages_);
    report_ = new StationReportPage(pages_);
    pages_->addTab(tablePage, QStringLiteral("Таблица"));
    pages_->addTab(climate_, QStringLiteral("Климат"));
    pages_->addTab(section_, QStringLiteral("Разрез"));
    pages_->addTab(series_, QStringLiteral("Ряды"));
    pages_->addTab(report_, QStringLiteral("Отчёт станции"));
    layout->addWidget(pages_, 1);
    layout->addWidget(BuildProgressRow());
    setWidget(content);

    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit OpenPrimaryRequested(EntryAt(index.row())); });
    connect(table_, &QTableView::customContextMenuRequested, this, &ArchivePanel::ShowContextMenu);
    connect(calendar_, &QCalendarWidget::clicked, this, &ArchivePanel::DayChosen);
    connect(scanner_, &ArchiveScanner::Progress, this, [this](qulonglong done, qulonglong total) {
        // The maximum is set before the value, as a progress bar ignores a value outside its
        // range. A total of 0 is raised to 1, since a range of 0 to 0 would turn the bar into a
        // busy indicator.
        progress_->setMaximum(static_cast<int>(std::max<qulonglong>(total, 1)));
        progress_->setValue(static_cast<int>(done));
    });
    connect(scanner_, &ArchiveScanner::Finished, this, &ArchivePanel::ShowEntries);
    connect(series_, &KeyFigureSeries::OpenFlightRequested, this,
            &ArchivePanel::OpenPrimaryRequested);
    // Each start() begins the wait anew, so a series of changes ends in one update: keys at 0, 100
    // and 200 ms refresh the pages once, at about 350 ms.
    selectionSoon_->setSingleShot(true);
    selectionSoon_->setInterval(SelectionDelayMs);
    connect(selectionSoon_, &QTimer::timeout, this, &ArchivePanel::ShowSelection);
    const auto showSoon = [this] { selectionSoon_->start(); };
    connect(rows_, &QAbstractItemModel::layoutChanged, this, showSoon);
    // A reset starts only the timer and not ShowStatus; after a scan ShowEntries updates the
    // status line itself.
    connect(rows_, &QAbstractItemModel::modelReset, this, showSoon);
    connect(rows_, &QAbstractItemModel::rowsInserted, this, showSoon);
    connect(rows_, &QAbstractItemModel::rowsRemoved, this, showSoon);
    connect(rows_, &QAbstractItemModel::layoutChanged, this, &ArchivePanel::ShowStatus);
    connect(rows_, &QAbstractItemModel::rowsInserted, this, &ArchivePanel::ShowStatus);
    connect(rows_, &QAbstractItemModel::rowsRemoved, this, &ArchivePanel::ShowStatus);
    // The timer is restarted by each change the watcher reports, so the scan waits until the
    // folder has been quiet for a full second instead of running once per file.
    rescanSoon_->setSingleShot(true);
    rescanSoon_->setInterval(RescanDelayMs);
    connect(rescanSoon_, &QTimer::timeout, this, &ArchivePanel::Rescan);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, rescanSoon_,
            qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, rescanSoon_, qOverload<>(&QTimer::start));
    // Showing the panel rescans, and ShowEntries then sets the watches again. Hiding it calls
    // WatchArchive, which removes the watches and, finding the panel invisible, adds none.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (shown && !folder_.empty())
            Rescan(); // what changed while the panel was hidden
        else if (!shown)
            WatchArchive();
    });

    QSettings ini(PathText(configFile_), QSettings::IniFormat);
    // The member is set before the check box: setChecked emits toggled, and SetRecursive then
    // finds the value unchanged and returns. In the other order it would call Remember while
    // folder_ is still unread and overwrite the saved folder.
    recursive_ = ini.value(kRecursiveKey, false).toBool();
    recursiveBox_->setChecked(recursive_);
    folder_ = ini.value(kFolderKey).toString().toStdString();
    folderText_->setText(PathText(folder_));
}

QWidget* ArchivePanel::BuildFolderRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    folderText_ = new QLineEdit(row);
    folderText_->setPlaceholderText(QStringLiteral("Папка архива: введите путь и нажмите Enter"));
    folderText_->setToolTip(QStringLiteral("Путь к папке архива; Enter просматривает её"));
    auto* choose = new QPushButton(QStringLiteral("Папка..."), row);
    recursiveBox_ = new QCheckBox(QStringLiteral("С подпапками"), row);
    auto* rescan = new QPushButton(QStringLiteral("Обновить"), row);
    auto* igra2 = new QPushButton(QStringLiteral("Экспорт IGRA 2…"), row);
    igra2->setObjectName(QStringLiteral("ExportIgra2"));
    igra2->setToolTip(
        QStringLiteral("Выпуски, которые показывает таблица, в один файл станции IGRA 2"));
    layout->addWidget(new QLabel(QStringLiteral("Архив:"), row));
    layout->addWidget(folderText_, 1);
    layout->addWidget(choose);
    layout->addWidget(recursiveBox_);
    layout->addWidget(rescan);
    layout->addWidget(igra2);
    connect(choose, &QPushButton::clicked, this, &ArchivePanel::ChooseFolder);
    connect(folderText_, &QLineEdit::returnPressed, this, &ArchivePanel::FolderTyped);
    connect(recursiveBox_, &QCheckBox::toggled, this, &ArchivePanel::SetRecursive);
    connect(rescan, &QPushButton::clicked, this, &ArchivePanel::Rescan);
    // The entries and the status label are looked up at the click. The label does not exist yet
    // when this row is built, since BuildProgressRow makes it later.
    connect(igra2, &QPushButton::clicked, this,
            [this] { ExportIgra2StationFile(this, ShownEntries(), *status_); });
    return row;
}

QWidget* ArchivePanel::BuildFilterRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    text_ = new QLineEdit(row);
    text_->setPlaceholderText(QStringLiteral("Поиск: имя, система, станция, ошибка"));
    text_->setClearButtonEnabled(true);
    dated_ = new QCheckBox(QStringLiteral("Период с"), row);
    from_ = new QDateEdit(QDate::currentDate(), row);
    to_ = new QDateEdit(QDate::currentDate(), row);
    // The date fields start disabled, in step with the unchecked period box. Their dateChanged
    // signal also fires when code sets a date, which is why DayChosen and MarkFlightDays block it.
    for (QDateEdit* edit : {from_, to_}) {
        edit->setLocale(RussianLocale());
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setEnabled(false);
        connect(edit, &QDateEdit::dateChanged, this, &ArchivePanel::ApplyDateRange);
    }
    hours_ = new QLineEdit(row);
    hours_->setPlaceholderText(QStringLiteral("все"));
    hours_->setToolTip(QStringLiteral("Часы запуска через запятую, например 0,12"));
    hours_->setMaximumWidth(90);
    layout->addWidget(text_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Сроки:"), row));
    layout->addWidget(hours_);
    layout->addWidget(dated_);
    layout->addWidget(from_);
    layout->addWidget(new QLabel(QStringLiteral("по"), row));
    layout->addWidget(to_);
    connect(text_, &QLineEdit::textChanged, rows_, &ArchiveFilterModel::SetText);
    connect(hours_, &QLineEdit::textChanged, this, &ArchivePanel::ApplyLaunchHours);
    // ApplyDateRange reads the box itself, so the same call sets the range when it is checked and
    // lifts it when it is cleared.
    connect(dated_, &QCheckBox::toggled, this, [this](bool on) {
        from_->setEnabled(on);
        to_->setEnabled(on);
        ApplyDateRange();
    });
    return row;
}

// The bar and the cancel button are seen only during a scan: Rescan shows them and ShowEntries
// hides them, whether the scan was completed or cancelled.
QWidget* ArchivePanel::BuildProgressRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    status_ = new QLabel(row);
    progress_ = new QProgressBar(row);
    cancel_ = new QPushButton(QStringLiteral("Отмена"), row);
    progress_->hide();
    cancel_->hide();
    layout->addWidget(status_, 1);
    layout->addWidget(progress_, 1);
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, scanner_, &ArchiveScanner::Cancel);
    return row;
}

void ArchivePanel::ChooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Папка архива"), PathText(folder_));
    // The dialog gives an empty string when it is dismissed, and the current folder then stays.
    if (!folder.isEmpty())
        SetFolder(folder.toStdString());
}

// A folder that is not there is told, and the panel keeps the archive it shows.
void ArchivePanel::FolderTyped() {
    const QString typed = folderText_->text().trimmed();
    if (typed.isEmpty())
        return;
    const std::filesystem::path folder = typed.toStdString();
    // With an error code the check does not throw; a folder that cannot be examined counts as not
    // found.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        status_->setText(QStringLiteral("Папка %1 не найдена").arg(typed));
        return;
    }
    SetFolder(folder);
}

// The folder is stored and saved before the scan, which reads it from the member. Setting the
// field's text does not emit returnPressed, so FolderTyped is not called back.
void ArchivePanel::SetFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    folderText_->setText(PathText(folder_));
    Remember();
    Rescan();
}

void ArchivePanel::SetRecursive(bool recursive) {
    // Ends the loop between this method and the check box, whose toggled signal calls it again
    // after setChecked, and spares a scan when nothing changed.
    if (recursive == recursive_)
        return;
    recursive_ = recursive;
    recursiveBox_->setChecked(recursive);
    Remember();
    Rescan();
}

// Starts a scan with the current folder and recursion; the result arrives later through the
// scanner's Finished signal. The button, the watcher's timer, the panel's showing and changes of
// folder or recursion all come through here, so an empty folder is turned away in this one place.
void ArchivePanel::Rescan() {
    if (folder_.empty())
        return;
    ArchiveScanOptions options;
    options.folder = folder_;
    options.recursive = recursive_;
    options.cacheFile = cacheFile_;
    status_->setText(QStringLiteral("Просмотр архива..."));
    progress_->setValue(0);
    progress_->show();
    cancel_->show();
    scanner_->Start(options);
}

bool ArchivePanel::Scanning() const {
    return scanner_->Running();
}

// Copies the entries in the order of the table, so both the filter and the column chosen for
// sorting carry over to the pages and the IGRA 2 export.
std::vector<ArchiveEntry> ArchivePanel::ShownEntries() const {
    std::vector<ArchiveEntry> shown;
    shown.reserve(static_cast<std::size_t>(rows_->rowCount()));
    for (int row = 0; row < rows_->rowCount(); ++row)
        shown.push_back(EntryAt(row));
    return shown;
}

// Takes one copy of the rows for all four pages, so that they describe the same set of flights.
void ArchivePanel::ShowSelection() {
    const std::vector<ArchiveEntry> shown = ShownEntries();
    climate_->SetClimatology(ClimatologyOf(shown));
    section_->Section().SetEntries(shown);
    series_->SetEntries(shown);
    report_->SetReport(StationReportOf(shown));
}

// Works on all scanned entries, whatever the filter hides. Only flights directly in the folder
// count, not those in its subfolders, and paths are compared as written: the parent of "/a/b/x" is
// "/a/b", which does not equal "/a/b/".
std::optional<MonthClimate> ArchivePanel::MonthClimateOfFolder(const std::filesystem::path& folder,
                                                               int month) const {
    std::vector<ArchiveEntry> inFolder;
    for (const ArchiveEntry& entry : entries_->Entries())
        if (std::filesystem::path(entry.mainFile).parent_path() == folder)
            inFolder.push_back(entry);
    // The month is checked before it becomes an index: months count from 1 and the array from 0,
    // so July, 7, is read at 6.
    if (inFolder.empty() || month < 1 || month > 12)
        return std::nullopt;
    const MonthClimate climate =
        ClimatologyOf(inFolder).months[static_cast<std::size_t>(month - 1)];
    // A month without flights is reported as no value, so a caller never gets a climate made of
    // nothing.
    if (climate.flights == 0)
        return std::nullopt;
    return climate;
}

// Takes a row of the table as displayed, not of the archive: sorting and filtering shift the rows,
// and mapToSource finds the entry's place in the source model.
const ArchiveEntry& ArchivePanel::EntryAt(int row) const {
    return entries_->Entry(rows_->mapToSource(rows_->index(row, 0)).row());
}

void ArchivePanel::ApplyDateRange() {
    if (!dated_->isChecked()) {
        rows_->SetDateRange(std::nullopt, std::nullopt);
        return;
    }
    rows_->SetDateRange(from_->date(), to_->date());
}

// "HH,HH" with any blanks; hours that are not hours filter nothing, and the field says so.
void ArchivePanel::ApplyLaunchHours(const QString& text) {
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    // An empty field gives an empty set, meaning no restriction, while text that cannot be read
    // gives no set at all. The filter receives an empty set in both cases, but only the second
    // colours the field. Blanks are dropped first, so "0, 12" is read as "0,12".
    const auto hours = compact.isEmpty() ? std::optional<std::set<int>>(std::set<int>{})
                                         : LaunchHoursOfText(compact.toStdString());
    hours_->setStyleSheet(hours ? QString() : QStringLiteral("background: #ffd0d0"));
    hours_->setToolTip(hours
                           ? QStringLiteral("Часы запуска через запятую, например 0,12")
                           : QStringLiteral("Сроки: часы от 0 до 23 через запятую, например 0,12"));
    rows_->SetLaunchHours(hours.value_or(std::set<int>{}));
}

void ArchivePanel::DayChosen(const QDate& day) {
    // With the signals blocked, the filter never sees a range with one new end and one old. It is
    // then applied once: directly if the period is already on, otherwise by checking the box,
    // whose handler also enables the date fields.
    const QSignalBlocker blockFrom(from_), blockTo(to_);
    from_->setDate(day);
    to_->setDate(day);
    if (dated_->isChecked())
        ApplyDateRange();
    else
        dated_->setChecked(true);
}

void ArchivePanel::ShowEntries(const std::vector<ArchiveEntry>& entries, bool cancelled,
                               const QStringList& problems) {
    progress_->hide();
    cancel_->hide();
    // These two are stored before the entries are set, because the models' signals can call
    // ShowStatus during that call and it reads both.
    scanCancelled_ = cancelled;
    scanProblems_ = problems;
    entries_->SetEntries(entries);
    ShowStatus();
    table_->resizeColumnsToContents();
    MarkFlightDays();
    // Comes after SetEntries, as the folders and files to watch are taken from the new entries.
    WatchArchive();
    emit EntriesShown();
}

// While a scan runs, the text set by Rescan stays, even if typing in the filter changes the rows.
// Errors are counted over the whole archive, not the rows on view: 120 flights, 30 of them shown
// and 2 damaged, give "Выпусков: 120, показано: 30, с ошибками: 2".
void ArchivePanel::ShowStatus() {
    if (Scanning())
        return;
    const auto& entries = entries_->Entries();
    const auto damaged =
        std::count_if(entries.begin(), entries.end(),
                      [](const ArchiveEntry& entry) { return !entry.error.empty(); });
    QString status = QStringLiteral("Выпусков: %1").arg(entries.size());
    if (rows_->rowCount() != static_cast<int>(entries.size()))
        status += QStringLiteral(", показано: %1").arg(rows_->rowCount());
    if (damaged > 0)
        status += QStringLiteral(", с ошибками: %1").arg(damaged);
    if (scanCancelled_)
        status += QStringLiteral(" (просмотр прерван)");
    for (const QString& problem : scanProblems_)
        status += QStringLiteral("; ") + problem;
    status_->setText(status);
    status_->setToolTip(scanProblems_.join(QLatin1Char('\n')));
}

void ArchivePanel::MarkFlightDays() {
    calendar_->setDateTextFormat(QDate(), QTextCharFormat()); // forget the last archive's days
    QTextCharFormat flightDay;
    flightDay.setFontWeight(QFont::Bold);
    flightDay.setBackground(QColor(0xC8, 0xE6, 0xC9));
    std::optional<QDate> first, latest;
    for (const ArchiveEntry& entry : entries_->Entries())
        if (entry.launch) {
            const QDate day = DayOf(*entry.launch);
            calendar_->setDateTextFormat(day, flightDay);
            // For the first dated entry value_or supplies the day itself, so it becomes both ends.
            // Days 5, 2 and 9 of a month leave first at 2 and latest at 9, whatever their order.
            first = std::min(first.value_or(day), day);
            latest = std::max(latest.value_or(day), day);
        }
    // Without a single dated flight the calendar's page and the date fields stay as they are.
    if (!latest)
        return;
    calendar_->setCurrentPage(latest->year(), latest->month());
    // A period the user has switched on is left alone. The signals are blocked because each
    // setDate would otherwise filter the rows again, though no range is in force.
    if (!dated_->isChecked()) { // the range offered is the archive's
        const QSignalBlocker blockFrom(from_), blockTo(to_);
        from_->setDate(*first);
        to_->setDate(*latest);
    }
}

// Rebuilds the watches from nothing after each scan. This also brings back files that were
// replaced, since QFileSystemWatcher stops following a file once it is removed or renamed.
void ArchivePanel::WatchArchive() {
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!isVisible() || folder_.empty())
        return;
    // The archive's own folder is watched even when it holds no flights, so the first one to
    // arrive is noticed. The set keeps a folder shared by many flights from being added more than
    // once.
    std::set<QString> folders{PathText(folder_)};
    QStringList latest;
    const auto& entries = entries_->Entries();
    for (const ArchiveEntry& entry : entries)
        folders.insert(PathText(std::filesystem::path(entry.mainFile).parent_path()));
    // Goes backwards from the end of the archive's order and stops at the limit: of 120 entries,
    // those at index 119 down to 70 are watched.
    for (auto it = entries.rbegin(); it != entries.rend() && latest.size() < WatchedLatestFlights;
         ++it)
        latest.append(QString::fromStdString(it->mainFile));
    watcher_->addPaths(QStringList(folders.begin(), folders.end()));
    watcher_->addPaths(latest);
}

void ArchivePanel::ShowContextMenu(const QPoint& at) {
    // The position is in the coordinates of the table's viewport, which is also why the viewport
    // maps it to the screen below. A click beneath the last row hits no entry and opens no menu.
    const QModelIndex index = table_->indexAt(at);
    if (!index.isValid())
        return;
    // A copy, not a reference: menu.exec runs an event loop, in which a finished scan can replace
    // the model's entries while the menu is open.
    const ArchiveEntry entry = EntryAt(index.row());
    QMenu menu(this);
    QAction* primary = menu.addAction(QStringLiteral("Открыть как первичный"));
    // A file kind that has no primary counterpart can still be opened as a secondary flight.
    primary->setEnabled(PrimaryFileKind(entry.kind).has_value());
    QAction* secondary = menu.addAction(QStringLiteral("Открыть как вторичный"));
    // Gives null when the menu is dismissed, which matches neither action, so nothing is emitted.
    QAction* chosen = menu.exec(table_->viewport()->mapToGlobal(at));
    if (chosen == primary)
        emit OpenPrimaryRequested(entry);
    else if (chosen == secondary)
        emit OpenSecondaryRequested(entry);
}

// Writes both values together, so folder_ and recursive_ must both be current when it is called.
// The QSettings object saves them to the file at the latest when it is destroyed on return.
void ArchivePanel::Remember() const {
    QSettings ini(PathText(configFile_), QSettings::IniFormat);
    ini.setValue(kFolderKey, PathText(folder_));
    ini.setValue(kRecursiveKey, recursive_);
}

} // namespace vkt
