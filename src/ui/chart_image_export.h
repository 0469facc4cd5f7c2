// Charts as pictures: one chart saved as PNG, JPG, PDF or SVG (by the file's extension),
// all shown charts saved into one folder, and the batch rendering of a flight's charts
// without a window.
#pragma once

#include "charts/series_catalogue.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

class QCustomPlot;
class QWidget;

namespace vkt {

class ChartWidget;
class MainWindow;

inline constexpr int ExportWidth = 1200;
inline constexpr int ExportHeight = 800;

// The extensions an image can be saved with; the dialog's filter list.
QString ImageFileFilter();
// Saves the chart at its shown size (or width x height when given); the format comes
// from the extension (.png, .jpg/.jpeg, .pdf, .svg). False when the extension is not
// one of these or the file could not be written.
bool SaveChartImage(QCustomPlot& chart, const std::filesystem::path& file, int width = 0,
                    int height = 0);
// Any widget (the 3D view) as PNG or JPG.
bool SaveWidgetImage(QWidget& view, const std::filesystem::path& file);

// Whether any series of the chart holds a point.
bool ChartHasData(const SeriesCatalogue& catalogue, ChartId chart);

// Saves every chart of the window that has data as "<chart name>.png" into the folder
// (created when missing); returns the files written.
QStringList SaveAllCharts(MainWindow& window, const std::filesystem::path& folder,
                          int width = ExportWidth, int height = ExportHeight);

// vktarchive --export-charts DIR [--kind N] FLIGHT: true when the arguments ask for it.
bool IsChartExportRun(int argc, char** argv);
// Before the application object exists: renders off-screen unless a platform is set.
void PrepareChartExportRun();
// Opens the flight as the primary flight and writes its charts to DIR; message boxes
// are answered and their texts written to standard error. Returns the exit code.
int RunChartExport(const QStringList& arguments, const std::filesystem::path& configFile);

} // namespace vkt
