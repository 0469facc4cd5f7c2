// The main window fmMainFrm: the page control with its ten pages (tabs on the left),
// the two list boxes, the eleven charts and the menu. Every menu command goes to the
// session; after it the window shows what the session holds (caption, menu states,
// list lines, tabs, active page) and redraws the charts whose series changed.
//
// Start (FormCreate): the configuration is read and the run-time series are created by
// the session. Close (FormClose), by the exit command, the close box or the window
// manager alike: the configuration is written, then the run-time series are freed.
#pragma once

#include "charts/series_look.h"
#include "commands/session.h"
#include "ui/app/main_menu.h"
#include "ui/app/page_control.h"
#include "ui/app/page_order.h"
#include "ui/archive/archive_window.h"
#include "ui/charts/chart_set.h"
#include "ui/charts/chart_window.h"
#include "ui/dialogs/qt_operator_port.h"
#include "ui/report/flight_report.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTabWidget;

namespace vkt {

class AnalysisPages;
class ChartInteractions;
class ChartWidget;
class LevelListBox;
class LevelTextPage;
class TempLevelMark;
class TrackView3D;
class WarningBanner;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // configFile: where the configuration is read at start and written at close.
    // fileKind, when given, replaces the file kind read from it.
    explicit MainWindow(std::filesystem::path configFile,
                        std::optional<int> fileKind = std::nullopt, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens the flight as the menu's "&Первичный" does once its dialog chose the file:
    // with the kind of its extension (FileKindOfFlight), or with the kind given.
    void OpenPrimary(const std::filesystem::path& flight);
    void OpenPrimary(const std::filesystem::path& flight, FileKind kind);
    // Runs the command when its menu item is enabled, then shows the new state.
    void RunMenuCommand(Command command);

    Session& CommandSession() { return *session_; }
    QtOperatorPort& Port() { return port_; }
    MainMenu& Menu() { return *menu_; }
    QTabWidget& Pages() { return *pages_; }
    LevelListBox& PrimaryList() { return *primaryList_; }
    LevelTextPage& PrimaryTextPage() { return *primaryPage_; }
    LevelTextPage& SecondaryTextPage() { return *secondaryPage_; }
    TempLevelMark& TemperatureLevelMark() { return *levelMark_; }
    LevelListBox& SecondaryList() { return *secondaryList_; }
    // The 2D charts in the order of ChartId (ChrtTemp ... ChrtTD), and the 3D view.
    const ChartSet& ChartViews() const { return charts_; }
    const std::vector<ChartWidget*>& Charts() const { return charts_.Charts(); }
    ChartWidget* Chart(ChartId id) const { return charts_.Chart(id); } // nullptr for Chrt3D
    TrackView3D& View3D() { return charts_.View3D(); }
    // The widget of any chart, the 3D view included.
    QWidget* ChartView(ChartId id) const { return charts_.ChartView(id); }

    // What the charts' own commands (context menu, editor, pictures) and the archive
    // panel reach of the window.
    ChartWindow ChartCommands();
    ArchiveWindow ArchiveParts();

    // The pages of the sounding analysis (diagram, comparison) and the report.
    AnalysisPages& Analysis() const { return *analysisPages_; }
    // The report of the flights on view, its diagram in the projection; and the
    // window's charts that draw its chart pages.
    FlightReport Report(DiagramProjection projection) const;
    ReportPictures ReportChartPictures() const;

    // Index of a page in the page control.
    static int PageIndex(TabPage page) { return TabIndexOf(page); }

signals:
    // Seams of the chart editor and the about box.
    void ChartDoubleClicked(vkt::ChartId chart);
    void AboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    DiagramProjection ShownProjection() const; // on the diagram page
    QWidget* BuildChartPage(const std::string& caption);
    void ConnectChart(QObject* chart);
    void InstallTools();
    void RunWindowAction(WindowAction action);
    void ShowStateAfterCommand();
    void ShowSessionState();
    void ShowMenuState();
    void ShowTabs();
    void ShowCharts();
    void PageChosen(int index);
    void ShowTempLevel(double heightMetres, const QString& label);
    void FormClose();

    std::filesystem::path configFile_;
    QtOperatorPort port_;
    std::unique_ptr<Session> session_;
    MainMenu* menu_ = nullptr;
    PageControl* pages_ = nullptr;
    WarningBanner* banner_ = nullptr;
    LevelTextPage* primaryPage_ = nullptr;
    LevelTextPage* secondaryPage_ = nullptr;
    LevelListBox* primaryList_ = nullptr;
    LevelListBox* secondaryList_ = nullptr;
    ChartSet charts_;
    std::unique_ptr<TempLevelMark> levelMark_;
    AnalysisPages* analysisPages_ = nullptr;
    ChartInteractions* chartInteractions_ = nullptr;
    std::vector<std::uint64_t> zoomResets_;
    bool showingState_ = false;
    bool closed_ = false;
};

} // namespace vkt
