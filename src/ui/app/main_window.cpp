/*
 * Ties the session to the widgets of the main window. Commands from the menu or the archive panel
 * and flights to open reach RunMenuCommand or OpenPrimary, which change the session;
 * ShowSessionState then copies the title, menu states, texts, tabs and charts from it. The
 * operator's choice of a tab travels the other way, through PageChosen. FormClose ends this
 * exchange once, saving the settings and releasing the charts.
 */
#include "ui/app/main_window.h"

#include "archive/launch_time.h"
#include "charts/series_catalogue.h"
#include "flights/flight_files.h"
#include "settings/configuration_file.h"
#include "ui/app/about_box.h"
#include "ui/app/analysis_pages.h"
#include "ui/app/flight_drop.h"
#include "ui/app/main_menu.h"
#include "ui/app/page_control.h"
#include "ui/app/primary_flight_opener.h"
#include "ui/app/warning_banner.h"
#include "ui/app/window_geometry.h"
#include "ui/archive/archive_panel.h"
#include "ui/archive/archive_window.h"
#include "ui/charts/chart_interactions.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/temp_level_mark.h"
#include "ui/charts/temperature_tolerance_clicks.h"
#include "ui/charts/track_view_3d.h"
#include "ui/diagram/aerological_diagram_view.h"
#include "ui/diagram/diagram_page.h"
#include "ui/primary/level_list_box.h"
#include "ui/primary/level_text_page.h"
#include "ui/report/report_pictures.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vkt {
namespace {

// For the chart pages the caption is also a key: BuildChartPage looks for charts whose tabCaption
// equals it, so changing it here alone leaves the page without charts.
struct PageEntry {
    TabPage page;
    const char* caption;
    const char* hint;
};

// In page order.
const PageEntry kPages[] = {
    {TabPage::tsPrimary, "Первичный", "Щелкни меня"},
    {TabPage::tsTemp, "Температура и Влажность", "Щелкни меня"},
    {TabPage::tsWind, "Ветер", "Щелкни меня"},
    {TabPage::tsTLM, "Телеметрия", "Щелкни меня"},
    {TabPage::tsCRD, "Координаты", "Щелкни меня"},
    {TabPage::tsXY, "Траектория", ""},
    {TabPage::tsZ, "Скорость подъема", ""},
    {TabPage::tsTD, "TD", "Периоды"},
    {TabPage::tsSec, "Вторичный", "Вторичный выпуск"},
    {TabPage::ts3D, "3D", ""},
};

constexpr int kInitialWidth = 1198;
constexpr int kInitialHeight = 776;
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 776;
constexpr int kSplitterWidth = 2;

} // namespace

// The order follows the dependencies: the session needs the settings, the pages need the session's
// chart definitions and the menu that receives the report items, zoomResets_ must have its size
// before ShowCharts indexes it, and the tools need all of these.
MainWindow::MainWindow(std::filesystem::path configFile, std::optional<int> fileKind,
                       QWidget* parent)
    : QMainWindow(parent), configFile_(std::move(configFile)), port_(this) {
    setObjectName(QStringLiteral("fmMainFrm"));
    setWindowTitle(
        QString::fromUtf8(InitialCaption.data(), static_cast<qsizetype>(InitialCaption.size())));
    resize(kInitialWidth, kInitialHeight);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    SessionSettings settings = ReadConfiguration(configFile_);
    // A kind given at start replaces the configured one, after conversion from a raw number to a
    // FileKind.
    if (fileKind)
        settings.FileKind = FileKindOfConfigurationValue(*fileKind);
    session_ = std::make_unique<Session>(port_, settings);

    menu_ = new MainMenu(*menuBar(), this);
    connect(menu_, &MainMenu::CommandChosen, this, &MainWindow::RunMenuCommand);
    connect(menu_, &MainMenu::WindowActionChosen, this, &MainWindow::RunWindowAction);
    statusBar();
    BuildPages();
    zoomResets_.assign(ChartCount, 0);
    ShowSessionState();
    InstallTools();
}

// What the window offers beyond its menu and pages, each in a unit of its own: the mouse
// on the charts (with the context menu and the editor), the right click on raw
// temperatures, the recent flights, dropped flight files, the window's place and size,
// the about box and the archive panel. The recent flights, the geometry and the panel
// are kept in the user's settings, not in the configuration file that other programs
// read; the sections that earlier versions kept there move to the user's settings first.
void MainWindow::InstallTools() {
    const std::filesystem::path userSettings = UserSettingsFile();
    MoveViewerSectionsToUserSettings(configFile_, userSettings);

    chartInteractions_ = new ChartInteractions(ChartCommands(), this);
    auto* temperature =
        new TemperatureToleranceClicks(*session_, charts_, *chartInteractions_, this);
    auto* opener = new PrimaryFlightOpener(
        *menu_, *session_,
        [this](const std::filesystem::path& flight, FileKind kind) { OpenPrimary(flight, kind); },
        userSettings, this);
    new FlightDropTarget(*this, *session_, *opener);
    new WindowGeometryKeeper(*this, userSettings);
    archivePanel_ = InstallArchivePanel(ArchiveParts(), *opener, userSettings);
    connect(archivePanel_, &ArchivePanel::EntriesShown, this, &MainWindow::ShowMonthClimate);

    // Qt calls slots in the order of connection. RunMenuCommand was connected in the constructor,
    // so the session has already executed the command when these AfterCommand slots run.
    connect(menu_, &MainMenu::CommandChosen, opener, &PrimaryFlightOpener::AfterCommand);
    connect(menu_, &MainMenu::CommandChosen, temperature,
            &TemperatureToleranceClicks::AfterCommand);
    connect(opener, &PrimaryFlightOpener::FlightOpened, temperature,
            &TemperatureToleranceClicks::AfterCommand);
    connect(this, &MainWindow::ChartDoubleClicked, chartInteractions_,
            &ChartInteractions::EditChart);
    connect(this, &MainWindow::AboutRequested, this, [this] { About1Click(this); });
}

// The bundle refers to the window's own members, so it must not outlive the window. The lambda
// reads analysisPages_ only when pictures are asked for.
ChartWindow MainWindow::ChartCommands() {
    return {
        *session_,
        charts_,
        port_,
        *statusBar(),
        *this,
        *pages_,
        [this](const std::filesystem::path& folder) { return analysisPages_->Pictures(folder); }};
}

ArchiveWindow MainWindow::ArchiveParts() {
    return {*this, *session_, port_, *menu_, [this](Command command) { RunMenuCommand(command); }};
}

// Covers a window destroyed without a close event, as in a batch run; after a normal close closed_
// makes this call do nothing.
MainWindow::~MainWindow() {
    FormClose();
}

void MainWindow::BuildPages() {
    pages_ = new PageControl(this);
    pages_->setObjectName(QStringLiteral("PageControlTU"));
    pages_->tabBar()->setToolTip(QStringLiteral(
        "Выбирайте мышкой закладки по левой стороне или используйте клавиши Ctrl-Tab"));
    for (const PageEntry& entry : kPages) {
        QWidget* content = nullptr;
        if (entry.page == TabPage::tsPrimary) {
            content = primaryPage_ = new LevelTextPage(LevelListBox::Role::Primary);
            primaryList_ = &primaryPage_->List();
            connect(primaryPage_, &LevelTextPage::LevelRequested, this, &MainWindow::ShowTempLevel);
        } else if (entry.page == TabPage::tsSec) {
            content = secondaryPage_ = new LevelTextPage(LevelListBox::Role::Secondary);
            secondaryList_ = &secondaryPage_->List();
            connect(secondaryPage_, &LevelTextPage::LevelRequested, this,
                    &MainWindow::ShowTempLevel);
        } else
            content = BuildChartPage(entry.caption);
        content->setObjectName(QString::fromUtf8(TabPageName(entry.page).data()));
        const int index = pages_->addTab(content, QString::fromUtf8(entry.caption));
        pages_->setTabToolTip(index, QString::fromUtf8(entry.hint));
        pages_->setTabVisible(index, false);
    }
    // These tabs go in among the ones just added, so a position in kPages is no longer a tab
    // index; PageIndex and SessionPageOfTab convert between the two. The lambdas build the report
    // when called, with the projection shown at that moment.
    analysisPages_ = new AnalysisPages(
        {*session_, *menu_, port_, *statusBar(), *this, *pages_,
         [this](QPagedPaintDevice& device) {
             return PaintReport(device, Report(ShownProjection()), ReportChartPictures());
         },
         [this](const std::filesystem::path& file) {
             return SaveReportPdf(file, Report(ShownProjection()), ReportChartPictures());
         }},
        this);
    // Connected only after the tabs exist: adding the first tab emits currentChanged, which would
    // reach PageChosen as if the operator had chosen a page.
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::PageChosen);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    banner_ = new WarningBanner;
    layout->addWidget(banner_);
    layout->addWidget(pages_, 1);
    setCentralWidget(central);
    // Needs a pass of its own, since the chart to follow may sit on a page built later than its
    // follower.
    for (const ChartDefinition& definition : session_->Series().Charts())
        if (definition.heightFollows)
            Chart(definition.id)->FollowHeightOf(*Chart(*definition.heightFollows));
    levelMark_ = std::make_unique<TempLevelMark>(*Chart(ChartId::ChrtTemp));
}

FlightReport MainWindow::Report(DiagramProjection projection) const {
    // The shared pointer is a temporary that lives until this statement ends, so the climate may
    // be read during the call but the raw pointer must not be kept; it is null when there is no
    // climate.
    return BuildFlightReport(*session_, projection, PrimaryMonthClimate().get());
}

ReportPictures MainWindow::ReportChartPictures() const {
    return ChartPictures(charts_, analysisPages_->Comparison());
}

DiagramProjection MainWindow::ShownProjection() const {
    return analysisPages_->Diagram().Diagram().Projection();
}

QWidget* MainWindow::BuildChartPage(const std::string& caption) {
    std::vector<const ChartDefinition*> onPage;
    for (const ChartDefinition& chart : session_->Series().Charts())
        if (chart.tabCaption == caption)
            onPage.push_back(&chart);
    // Charts without a strip width come first, then the strips by stripOrder: (width 120, order
    // 2), (width 0), (width 100, order 1) become widths 0, 100, 120. The stretch loop below relies
    // on onPage and the splitter sharing this order.
    std::sort(onPage.begin(), onPage.end(), [](const auto* a, const auto* b) {
        return a->stripWidth == 0 ? b->stripWidth != 0
                                  : b->stripWidth != 0 && a->stripOrder < b->stripOrder;
    });
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setHandleWidth(kSplitterWidth);
    splitter->setChildrenCollapsible(false);
    QList<int> widths;
    for (const ChartDefinition* definition : onPage) {
        QWidget* view = nullptr;
        if (definition->id == ChartId::Chrt3D) {
            auto* view3D = new TrackView3D(session_->Series());
            charts_.SetView3D(*view3D);
            view = view3D;
        } else {
            auto* chart = new ChartWidget(session_->Series(), definition->id);
            charts_.Add(*chart);
            view = chart;
        }
        ConnectChart(view);
        // With collapsing off, a strip of width 120 can be dragged down to 60 but not out of
        // sight.
        if (definition->stripWidth > 0)
            view->setMinimumWidth(definition->stripWidth / 2);
        splitter->addWidget(view);
        widths << (definition->stripWidth > 0 ? definition->stripWidth : kInitialWidth);
    }
    // Stretch 0 keeps the strips at their width when the window grows; the charts without a strip
    // width take the extra space.
    for (int i = 0; i < splitter->count(); ++i)
        splitter->setStretchFactor(i, onPage[static_cast<std::size_t>(i)]->stripWidth > 0 ? 0 : 1);
    splitter->setSizes(widths);
    return splitter;
}

void MainWindow::ConnectChart(QObject* chart) {
    if (auto* plot = qobject_cast<ChartWidget*>(chart))
        connect(plot, &ChartWidget::DoubleClicked, this, &MainWindow::ChartDoubleClicked);
    else if (auto* view = qobject_cast<TrackView3D*>(chart))
        connect(view, &TrackView3D::DoubleClicked, this, &MainWindow::ChartDoubleClicked);
}

void MainWindow::OpenPrimary(const std::filesystem::path& flight) {
    OpenPrimary(flight, FileKindOfFlight(flight, session_->FileKind()));
}

void MainWindow::OpenPrimary(const std::filesystem::path& flight, FileKind kind) {
    levelMark_->Clear(); // the mark belongs to the flight shown before
    session_->OpenPrimary(flight, kind);
    ShowStateAfterCommand();
}

void MainWindow::RunMenuCommand(Command command) {
    if (IsPrimaryLoad(command))
        levelMark_->Clear();
    session_->Run(command);
    ShowStateAfterCommand();
}

void MainWindow::ShowStateAfterCommand() {
    ShowSessionState();
#ifdef __GLIBC__
    // A load frees the readers' and charts' buffers of a long flight; give that memory
    // back to the system rather than keep it for the life of the program.
    malloc_trim(0);
#endif
}

void MainWindow::RunWindowAction(WindowAction action) {
    switch (action) {
    case WindowAction::Exit:
        // close() goes through closeEvent, so leaving by the menu saves the configuration just as
        // closing the window does.
        close();
        return;
    case WindowAction::About:
        emit AboutRequested();
        return;
    }
}

void MainWindow::ShowSessionState() {
    // After FormClose the charts are detached and their series freed, so a late refresh must do
    // nothing.
    if (closed_)
        return;
    // Hiding tabs or setting the current one can emit currentChanged; PageChosen ignores it while
    // this flag is set, so a switch made here is not recorded as the operator's choice.
    showingState_ = true;
    setWindowTitle(QString::fromStdString(session_->Caption()));
    ShowMenuState();
    primaryList_->ShowLines(session_->PrimaryLines());
    primaryPage_->ShowTemp(session_->PrimaryTemp(), session_->Analyses().primarySounding);
    secondaryList_->ShowLines(session_->SecondaryLines());
    secondaryPage_->ShowTemp(session_->SecondaryTemp(), session_->Analyses().secondarySounding);
    banner_->ShowWarnings(session_->Warnings());
    ShowTabs();
    ShowCharts();
    showingState_ = false;
}

void MainWindow::ShowMenuState() {
    // Item() throws for an unknown id, so each name in AllMenuItems needs a row in the menu's
    // table.
    for (MenuItem item : AllMenuItems)
        menu_->Item(std::string(MenuItemName(item))).setEnabled(session_->Enabled(item));
    menu_->Item("mniTDRequest").setChecked(session_->TdRequest());
    // The items of "Экспорт" follow the flights' data, the submenu its items.
    bool anyDataExport = false;
    for (Command command : {Command::ExportLevelsCsv, Command::ExportGpx, Command::ExportNetcdf,
                            Command::ExportIgra2, Command::ExportBufr}) {
        const bool enabled = session_->CanRun(command);
        menu_->Item(std::string(CommandName(command))).setEnabled(enabled);
        anyDataExport = anyDataExport || enabled;
    }
    // One runnable export is enough: with only the CSV command available the submenu opens and its
    // other four items stay grey.
    menu_->Item("idExportData").setEnabled(anyDataExport);
    // Kept out of the loop because it loads a flight; counted there, it could enable the export
    // submenu with no export to run.
    menu_->Item(std::string(CommandName(Command::SecondaryBufr)))
        .setEnabled(session_->CanRun(Command::SecondaryBufr));
}

// The climate of the primary flight's calendar month in its folder, when the archive
// panel has scanned that folder.
std::shared_ptr<const MonthClimate> MainWindow::PrimaryMonthClimate() const {
    const SoundingStore& store = session_->Store();
    const auto launch = LaunchTimeOfName(store.PrimaryFileName);
    // The first ShowSessionState runs before InstallTools creates the panel, hence the pointer
    // test; a file name that yields no launch time or an empty folder also gives no climate.
    if (!archivePanel_ || !launch || store.DataFolder.empty())
        return nullptr;
    // "/data/07/" keeps its trailing slash and so has an empty filename, and parent_path() then
    // gives "/data/07"; "/data/x/../07" normalizes to the same, so the panel is asked for one
    // spelling.
    std::filesystem::path folder = std::filesystem::path(store.DataFolder).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    auto climate = archivePanel_->MonthClimateOfFolder(folder, launch->month);
    return climate ? std::make_shared<const MonthClimate>(std::move(*climate)) : nullptr;
}

void MainWindow::ShowMonthClimate() {
    analysisPages_->Diagram().SetMonthClimate(PrimaryMonthClimate());
}

void MainWindow::ShowTabs() {
    // Read before any visibility changes, because hiding the current tab makes QTabWidget move to
    // another.
    const int current = pages_->currentIndex();
    for (TabPage page : AllTabPages)
        pages_->setTabVisible(PageIndex(page), session_->TabShown(page));
    pages_->UpdateEmptyHint();
    analysisPages_->ShowSessionState();
    ShowMonthClimate();
    const std::optional<TabPage> active = session_->ActivePage();
    if (analysisPages_->ShownAnalysisTab(current)) // the operator stays on the analysis
        pages_->setCurrentIndex(current);
    else if (active && session_->TabShown(*active))
        pages_->setCurrentIndex(PageIndex(*active));
}

void MainWindow::ShowCharts() {
    for (const ChartDefinition& definition : session_->Series().Charts()) {
        const auto index = static_cast<std::size_t>(definition.id);
        const std::uint64_t resets = session_->ZoomResets(definition.id);
        // The session counts zoom resets. If the count went from 2 to 3 since the last refresh,
        // the zoom is undone once and 3 is remembered; the next refresh sees 3 again and leaves
        // the operator's zoom alone.
        const bool undoZoom = resets != zoomResets_[index];
        zoomResets_[index] = resets;
        if (ChartWidget* chart = Chart(definition.id)) {
            chart->SetTimeOfDayLabels(session_->PeriodTimesAreTimeOfDay());
            chart->Sync(undoZoom);
        } else if (definition.id == ChartId::Chrt3D) {
            View3D().Sync();
            if (undoZoom)
                View3D().UndoZoom();
        }
    }
}

void MainWindow::PageChosen(int index) {
    if (showingState_ || index < 0)
        return;
    // An analysis tab has no session page, so choosing it leaves the session's page as it was.
    if (const std::optional<TabPage> page = SessionPageOfTab(index))
        session_->SelectPage(*page);
}

// A double click on a marked line of the КН-04 message: its level on the temperature chart.
void MainWindow::ShowTempLevel(double heightMetres, const QString& label) {
    // The session must change first, because ShowTabs takes the active page from it; the mark is
    // then drawn on the page already in front.
    session_->SelectPage(TabPage::tsTemp);
    ShowTabs();
    levelMark_->Show(heightMetres, label);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void MainWindow::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    // A folder that cannot be written loses the settings changed since the start; the
    // program still closes.
    WriteConfiguration(configFile_, session_->Settings());
    // Detaching must come before FreeChartSeries, or the charts would still refer to series that
    // are gone.
    for (ChartWidget* chart : charts_.Charts())
        if (chart)
            chart->Detach();
    View3D().Detach();
    session_->Series().FreeChartSeries();
}

} // namespace vkt
