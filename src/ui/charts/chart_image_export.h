// Charts as pictures: one chart saved as PNG, JPG, PDF or SVG (by the file's extension),
// and all charts with data saved into one folder.
#pragma once

#include "charts/series_catalogue.h"
#include "ui/shared/saved_file.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QCPPainter;

namespace vkt {

class ChartWidget;
class Session;
struct ChartWindow;
struct PagePicture;
class TrackView3D;

// The exit status of a batch run whose file could not be written, as the command line's.
inline constexpr int ExportNotWrittenStatus = 3;

// The common size of exported charts; the narrow check strips keep their on-screen
// width at this height, the chart beside them the rest of the width.
inline constexpr int ExportWidth = 1200;
inline constexpr int ExportHeight = 800;

// The extensions an image can be saved with; the dialog's filter list.
QString ImageFileFilter();

// Draws one chart at a size.
using ChartDrawing = std::function<void(QCPPainter&, QSize)>;
// Saves the drawing as PNG, JPG, PDF or SVG, by the file's extension (.png, .jpg or
// .jpeg, .pdf, .svg), whole or not at all. Failed, with the reason, when the extension
// is none of these or the file could not be written.
SaveOutcome SaveChartPicture(const ChartDrawing& drawing, const std::filesystem::path& file,
                             QSize size, const QString& title);
// The drawing with the footer line of the charts below it, fitted to the picture's width
// as theirs is; the drawing alone when the footer is empty. The diagram, the hodograph and
// the comparison are saved through it.
ChartDrawing WithFooter(ChartDrawing drawing, const QString& footer);
// A chart with the footer line below it (none when empty), at its shown size unless a
// size is given.
SaveOutcome SaveChartImage(ChartWidget& chart, const std::filesystem::path& file, QSize size = {},
                           const QString& footer = {});
SaveOutcome SaveChartImage(TrackView3D& view, const std::filesystem::path& file, QSize size = {},
                           const QString& footer = {});

// The footer line of the window's flights (file, station, secondary flight).
QString FlightFooter(const Session& session);
// A chart of the window, the 3D view included, with the flight's footer line.
SaveOutcome SaveChartView(const ChartWindow& window, ChartId chart,
                          const std::filesystem::path& file, QSize size = {});

// The size a chart is exported at: the common size, the check strips at their width.
QSize ExportSize(const SeriesCatalogue& catalogue, ChartId chart);

// Whether any series of the chart holds a point.
bool ChartHasData(const SeriesCatalogue& catalogue, ChartId chart);

// The picture file of every chart that has data: "<chart name>.png" in the folder.
struct ChartPictureFile {
    ChartId chart;
    std::filesystem::path file;
};
std::vector<ChartPictureFile> ChartPictureFiles(const SeriesCatalogue& catalogue,
                                                const std::filesystem::path& folder);

// Saves every chart of the window that has data as "<chart name>.png" into the folder
// (created when missing), each as its page shows it, at its export size and with the
// flight's footer line, then the MorePictures; returns the files written, and adds the
// failure of each file that could not be written to failures. vktarchive --export-charts
// and the charts' "Сохранить все диаграммы..." both save through here.
QStringList SaveAllCharts(const ChartWindow& window, const std::filesystem::path& folder,
                          QStringList* failures = nullptr);

// The pictures of the window's pages beyond the charts that SaveAllCharts writes.
std::vector<PagePicture> MorePictures(const ChartWindow& window,
                                      const std::filesystem::path& folder);

} // namespace vkt
