// What the main window's charts offer beyond showing the series: the mouse interaction
// of every 2D chart, the chart editor on a double click, the right click on raw
// temperatures, each chart's context menu (save as image, save all charts, copy the
// visible data, undo the zoom), the axis values in the status bar, the about box, the
// recent-flights submenu, flights dropped onto the window, and the window's size and
// position kept in the configuration file.
#pragma once

#include "charts/temperature_tolerance.h"
#include "store/file_kind.h"
#include "ui/chart_part.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <vector>

class QMenu;
class QPoint;

namespace vkt {

class ChartInteraction;
class ChartWidget;
class MainWindow;
class RecentFlightsMenu;
class TrackView3D;
struct RecentFlight;

// "Сохранить как рисунок..." and the other items of a chart's context menu.
QMenu* BuildChartContextMenu(MainWindow& window, ChartWidget& chart, ChartInteraction& interaction,
                             QWidget* parent);
// The 3D view's: its image, all charts, and the initial view again.
QMenu* BuildTrackViewContextMenu(MainWindow& window, TrackView3D& view);

// The caption of the chart editor: the window's caption, ":" and the active tab's.
QString ChartEditorCaption(MainWindow& window);

class WindowChartTools : public QObject {
    Q_OBJECT
public:
    WindowChartTools(MainWindow& window, std::filesystem::path configFile);

    ChartInteraction* Interaction(ChartId chart) const;
    RecentFlightsMenu& RecentFlights() const { return *recent_; }
    // The double click of a chart: the editor on the part under the mouse.
    void chtDblClick(ChartId chart);
    // Opens a flight as the primary flight with the given file kind, as the open dialog
    // would.
    void OpenPrimary(const std::filesystem::path& flight, FileKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TemperaturePointClicked(const std::string& series, int index, ClickModifiers modifiers);
    void AfterCommand();
    void RememberPrimaryFlight();
    void ReleaseTemperatureAxis();
    void RestoreGeometry();
    void SaveGeometry();

    MainWindow& window_;
    std::filesystem::path configFile_;
    std::vector<ChartInteraction*> interactions_; // by ChartId; nullptr for Chrt3D
    RecentFlightsMenu* recent_ = nullptr;
    std::string lastPrimary_;
    // The tolerance bars fixed the temperature axis; the next undo of the zoom (by the
    // operator or a load) makes it automatic again.
    bool temperatureAxisFixedByClick_ = false;
    std::uint64_t temperatureZoomResets_ = 0;
};

// Installs everything above on the window; the tools live as long as the window.
WindowChartTools* InstallChartTools(MainWindow& window, const std::filesystem::path& configFile);

} // namespace vkt
