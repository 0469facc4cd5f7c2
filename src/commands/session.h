// The session: one viewer's state and its menu commands, shared by the window and
// vktarchive-cli. It owns the sounding store, the chart series, the settings, the
// enabled state of the menu, the caption, the lines of both list boxes, the shown tabs
// and the active page. Every message box, error box, file dialog and busy cursor of a
// command goes through the operator port given at construction.
//
// Use from a front end:
//   Session session(port, ReadConfiguration(file));    // settings as read at start
//   session.Run(Command::Primary);                       // when CanRun(Command::Primary)
//   ... read Caption(), PrimaryLines(), TabShown(), ActivePage(), Series() and redraw ...
//   WriteConfiguration(file, session.Settings());      // at close
//
// Commands never throw: an error that a command does not handle itself is shown through
// port.error() and the command's final steps (normal cursor, tab visibility, active page)
// still run. Run(command) runs a command only while CanRun(command) holds: its menu item
// is enabled (the two exports while idExportTraj is); the named command methods below
// are what Run dispatches to and do not check that again.
//
// The active page is always a shown page or none: a primary load keeps the page that was
// active if its tab is still shown, else takes the first shown page; any command that
// hides the active page's tab moves it to the first shown page. All three secondary
// loads and the clear refresh the tabs.
//
// Derived files of a flight (".tu", ".CRD", ".KN04", ".SPoints", ".info" ...) are looked up
// in the chosen file's folder without regard to letter case. The archive's files are
// only read; the two exports write their documents into the primary flight's folder.
#pragma once

#include "analysis/flight_analyses.h"
#include "charts/series_look.h"
#include "commands/caption.h"
#include "commands/command.h"
#include "commands/data_export.h"
#include "commands/extra_pages.h"
#include "commands/flight_temp.h"
#include "commands/menu_state.h"
#include "commands/session_settings.h"
#include "commands/tab_pages.h"
#include "store/ground_system.h"
#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

class SeriesCatalogue;

class Session {
public:
    Session(OperatorPort& port, const SessionSettings& settings);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // --- Menu commands -------------------------------------------------------------
    // Runs the command when it may run and reports whether it ran.
    bool Run(Command command);
    // Whether the command may run now: the enabled state of its menu item.
    bool CanRun(Command command) const;

    // "&Первичный" (item idPrimary) and the three neighbour-day items (idPrimaryPrev,
    // idPrimaryAround, idPrimaryNext): the flight dialog, then the load of the chosen
    // flight. Any other item does nothing.
    void idPrimaryAroundClick(MenuItem item);
    // The load of "&Первичный" once its dialog chose the flight with that file kind: a
    // flight named on the command line, a recent flight, a flight dropped onto the
    // window. No dialog but the load's own (the telemetry periods) is asked.
    void OpenPrimary(const std::filesystem::path& flight, vkt::FileKind kind);
    void idSecondaryClick();    // "Вторичный": TAE3 / TAE03, or TU and CRD
    void idSecondaryMClick();   // "Вторичный(АВК-М)": KN level file and its telemetry
    void idSecondaryLOTClick(); // "Вторичный(АВК-ЛОТ)": EDT, RES text, CR? coordinates
    // "Вторичный" → "BUFR…": the levels of a BUFR TEMP message; a file that holds none
    // keeps the secondary flight as it was.
    void idSecondaryBufrClick();
    void idClearSecondaryClick(); // "Очистить вторичный"
    void idGMStaticClick();   // "Карты Гугл-статика": the ".htm" static-map page
    void idKMLClick();        // "Гугл Планета Земля": the ".kml" document
    void mniTDRequestClick(); // toggles the telemetry-period request
    // "Экспорт" of "Выпуск": the level table, the track or the netCDF document, into the
    // file the operator chooses (Command::ExportLevelsCsv, ExportGpx, ExportNetcdf, which
    // may run while DataExportEnabled(what)).
    void ExportData(DataExport what);
    bool DataExportEnabled(DataExport what) const;
    // The primary flight as the IGRA 2 and BUFR exports write it; the primary flight has
    // processed levels (DataExportEnabled(DataExport::Igra2)). Throws as the station
    // file's reading does.
    ExchangeFlight PrimaryExchangeFlight() const;

    // The operator selects a page by its tab; a page whose tab is hidden is not selected.
    void SelectPage(TabPage page);

    // --- State ---------------------------------------------------------------------
    const std::string& Caption() const { return caption_; }
    bool Enabled(MenuItem item) const { return menu_.Enabled(item); }
    bool TdRequest() const { return settings_.TdRequest; } // check mark of mniTDRequest
    // The flight dialog's current entry (the configuration's "DEF"), which every primary
    // and secondary dialog leaves at the entry chosen last.
    vkt::FileKind FileKind() const { return settings_.FileKind; }
    // The kind with which the primary flight on view was read, whatever a later dialog
    // chose; none before the first primary load.
    std::optional<vkt::FileKind> PrimaryKind() const { return primaryKind_; }
    // The ground systems that wrote the flights on view; none where their files do not
    // tell (telemetry and coordinates only) or no such flight is loaded.
    std::optional<GroundSystem> PrimaryGroundSystem() const;
    std::optional<GroundSystem> SecondaryGroundSystem() const { return secondarySystem_; }
    // Whether a secondary flight is on view (from its load to "Очистить вторичный").
    bool SecondaryShown() const { return menu_.Enabled(MenuItem::idClearSecondary); }
    int SmoothVAscDelay() const { return settings_.SmoothVAscDelay; }
    // The settings to write to the configuration file at close.
    const SessionSettings& Settings() const { return settings_; }

    // Lines of lbPrim and lbSec, UTF-8 (decoded from code page 1251, the АВК-М text
    // from code page 866).
    const std::vector<std::string>& PrimaryLines() const { return primaryLines_; }
    const std::vector<std::string>& SecondaryLines() const { return secondaryLines_; }

    // The kind with which the primary flight on view was read; none when its load read
    // nothing (no level of a TAE file, no sample of the other kinds) or before any load.
    std::optional<vkt::FileKind> LoadedPrimaryKind() const { return loadedPrimaryKind_; }
    // The kind whose reader takes the primary flight's TAE file, when the kind it was
    // opened with read no level from it (an АВК-АП TAE3 opened as МАРЛ и Вектор, or the
    // reverse); none otherwise. The window offers to open the flight with it.
    std::optional<vkt::FileKind> PrimaryKindOfContent() const { return primaryKindOfContent_; }

    // What the window shows in its banner above the pages and the CLI under "warnings":
    // the primary flight's, then the secondary flight's (a level file cut inside a line).
    std::vector<std::string> Warnings() const;

    bool TabShown(TabPage page) const { return tabs_.Shown(page); }
    std::vector<TabPage> ShownTabs() const { return tabs_.ShownPages(); }
    std::optional<TabPage> ActivePage() const { return activePage_; }

    // All chart series; the window may add the points of chart clicks to it.
    const SeriesCatalogue& Series() const { return *series_; }
    SeriesCatalogue& Series() { return *series_; }
    const SoundingStore& Store() const { return store_; }

    // Counts the times a command asked to undo the zoom of a chart; the window restores
    // automatic axis ranges whenever the count differs from the one it last applied. 0
    // for a chart never reset.
    std::uint64_t ZoomResets(ChartId chart) const;

    // True after a ".TD" period file was read: the x values of Tr, Tt1, Tu and Tt2 are
    // times of day (fractions of a day); false after a ".CD" file: plain numbers.
    bool PeriodTimesAreTimeOfDay() const { return periodTimesOfDay_; }

    // The soundings of the primary and secondary flights' processed levels, their
    // analyses and comparison; refreshed after every primary load, secondary load and clear.
    const FlightAnalyses& Analyses() const { return analyses_; }
    // The pages beside the ten whose tabs are shown (the diagram, the comparison).
    std::vector<ExtraPage> ShownExtraTabs() const { return ShownExtraPages(analyses_); }

    // The documents the commands could not write, in order, each with the system's
    // reason ("Cannot write /data/A.kml: No space left on device"); the operator saw
    // each in an error box, in Russian.
    const std::vector<std::string>& FailedWrites() const { return failedWrites_; }

    // The КН-04 messages of the primary flight and of a TAE secondary flight, decoded
    // and checked against their flights; none when the flight has no message text.
    const std::optional<FlightTemp>& PrimaryTemp() const { return primaryTemp_; }
    const std::optional<FlightTemp>& SecondaryTemp() const { return secondaryTemp_; }

private:
    struct PrimaryChoice;
    template <class Steps> bool RunGuarded(Steps&& steps);
    using SecondaryLoad = void (Session::*)(const std::filesystem::path&, const std::string&);
    void ChooseAndLoadSecondary(const FileDialogRequest& dialog,
                                bool (*accepted)(std::string_view name), SecondaryLoad load);
    void OpenChosenPrimary(const std::filesystem::path& flight, MenuItem item);
    bool LoadPrimary(const PrimaryChoice& choice);
    bool LoadPrimaryFiles(const PrimaryChoice& choice);
    bool LoadPrimaryLevels(const PrimaryChoice& choice);
    void ReadPrimaryProfile(const PrimaryChoice& choice);
    void ReadTelemetryPeriods(const std::string& crdName);
    void ResetPrimaryViews();
    void LoadSecondaryFlight(const std::filesystem::path& file, const std::string& name,
                             vkt::FileKind kind);
    void LoadKnFlight(const std::filesystem::path& file, const std::string& name);
    void LoadEdtFlight(const std::filesystem::path& file, const std::string& name);
    void LoadBufrFlight(const std::filesystem::path& file, const std::string& name);
    void ResetSecondaryViews();
    std::string SecondaryCaption() const;
    template <class Writer>
    void ExportTrajectory(std::string_view extension, std::string_view doneMessage,
                          std::string_view failedMessage, Writer&& write);
    DataExportSources ExportSources() const;
    void NoteRead(const std::filesystem::path& file);
    void UpdateTabVisibility();
    void ChooseActivePage(std::optional<TabPage> remembered);
    void ResetZoom(ChartId chart);
    void CheckTempMessages();
    std::optional<FileDialogAnswer> ChooseFile(const FileDialogRequest& request);
    std::string SecondaryDialogFolder() const;

    OperatorPort& port_;
    SessionSettings settings_;
    SoundingStore store_;
    std::unique_ptr<SeriesCatalogue> series_;
    MenuState menu_;
    std::string caption_{InitialCaption};
    std::vector<std::string> primaryLines_;
    std::vector<std::string> secondaryLines_;
    std::vector<std::string> primaryWarnings_;
    std::optional<vkt::FileKind> loadedPrimaryKind_;
    std::optional<vkt::FileKind> primaryKindOfContent_;
    bool primaryReadAnything_ = false; // by the load on its way: a level or a sample
    std::vector<std::string> secondaryWarnings_;
    TabVisibility tabs_;
    std::optional<TabPage> activePage_;
    std::array<std::uint64_t, ChartCount> zoomResets_{};
    bool periodTimesOfDay_ = false;
    FlightAnalyses analyses_;
    std::optional<vkt::FileKind> primaryKind_;
    std::optional<GroundSystem> secondarySystem_;
    std::vector<std::string> primaryFiles_; // the primary flight's files read, by name
    std::filesystem::path exportFolder_;    // where the last data export was written
    std::optional<FlightTemp> primaryTemp_;
    std::optional<FlightTemp> secondaryTemp_;
    std::vector<std::string> failedWrites_;
    // The folder of the last file chosen in any dialog: where a dialog without a folder of
    // its own opens (the program never changes its current folder).
    std::string lastChosenFolder_;
};

} // namespace vkt
