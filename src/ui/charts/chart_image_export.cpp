/*
 * Turns a drawing callback into a picture file: the picture is composed in a memory buffer, in the
 * format its extension picks, and is handed on for writing only once it is complete. The chart and
 * the 3D view wrap their own Render into such a callback and let it draw the footer, while
 * WithFooter adds one to a drawing that has none. SaveAllCharts takes the charts with data, saves
 * each at its export size, then runs the extra page pictures through the same record of written
 * files and failures.
 */
#include "ui/charts/chart_image_export.h"

#include "commands/chart_footer.h"
#include "commands/session.h"
#include "ui/charts/chart_set.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/chart_window.h"
#include "ui/charts/fitted_footer.h"
#include "ui/charts/track_view_3d.h"
#include "ui/shared/path_text.h"
#include "ui/shared/saved_file.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <qcustomplot.h>

#include <cmath>

namespace vkt {
QString ImageFileFilter() {
    return QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;PDF (*.pdf);;SVG (*.svg)");
}

namespace {

// The picture in the file's format, composed in memory; false when it could not be drawn.
bool ComposePicture(const ChartDrawing& drawing, const QString& extension, QSize size,
                    const QString& title, QBuffer& bytes) {
    // The painter is declared before the paint devices and so outlives them; each branch has to
    // end it before its device goes out of scope.
    QCPPainter painter;
    if (extension == QLatin1String(".png") || extension == QLatin1String(".jpg") ||
        extension == QLatin1String(".jpeg")) {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so without the fill, places the drawing leaves
        // untouched would show garbage.
        image.fill(Qt::white);
        if (!painter.begin(&image))
            return false;
        drawing(painter, size);
        painter.end();
        return image.save(&bytes, extension == QLatin1String(".png") ? "PNG" : "JPG");
    }
    if (extension == QLatin1String(".pdf")) {
        QPdfWriter pdf(&bytes);
        pdf.setResolution(72); // one point of the page for one pixel of the chart
        pdf.setTitle(title);
        // ExactMatch keeps the page from snapping to a similar standard paper size, and the layout
        // must be set before begin() to hold for the first page. A chart of 1200 by 800 pixels
        // gets a page of 1200 by 800 points without margins.
        pdf.setPageLayout(
            QPageLayout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        if (!painter.begin(&pdf))
            return false;
        // In this mode QCPPainter leaves out the half-pixel shift it uses for antialiasing, which
        // only suits a pixel grid.
        painter.setMode(QCPPainter::pmVectorized);
        drawing(painter, size);
        return painter.end();
    }
    // Only .svg gets this far, because SaveChartPicture has turned away every extension outside
    // its list.
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(title);
    if (!painter.begin(&svg))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    drawing(painter, size);
    return painter.end();
}

} // namespace

SaveOutcome SaveChartPicture(const ChartDrawing& drawing, const std::filesystem::path& file,
                             QSize size, const QString& title) {
    // Lower case lets "Chart.PNG" pass the check and match the comparisons in ComposePicture.
    const QString extension = QString::fromStdString(file.extension().string()).toLower();
    if (!QStringList{".png", ".jpg", ".jpeg", ".pdf", ".svg"}.contains(extension))
        return NotComposed(file,
                           QStringLiteral("рисунок сохраняется только в PNG, JPEG, PDF или SVG"));
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!ComposePicture(drawing, extension, size, title, bytes))
        return NotComposed(file, QStringLiteral("рисунок не удалось нарисовать"));
    bytes.close();
    return SaveFileBytes(file, bytes.data());
}

// The returned drawing owns the wrapped one and a copy of the footer, so it may outlive this call.
// Fitting waits until it runs, since the font metrics depend on the painter's device and the width
// on the requested size.
ChartDrawing WithFooter(ChartDrawing drawing, const QString& footer) {
    if (footer.isEmpty())
        return drawing;
    return [drawing = std::move(drawing), footer](QCPPainter& painter, QSize size) {
        const FittedFooter fitted = FitFooter(footer, painter.font(), size.width() - 4);
        const QFontMetricsF metrics(fitted.font, painter.device());
        const int lines = static_cast<int>(fitted.text.count(QLatin1Char('\n'))) + 1;
        // With a line height of 14.2, two lines need 28.4 + 6 = 34.4, rounded up to 35 rows; a
        // picture 800 high then leaves 765 to the drawing, and a very low one at least 1.
        const int height = static_cast<int>(std::ceil(metrics.height() * lines + 6));
        drawing(painter, QSize(size.width(), std::max(size.height() - height, 1)));
        const QRectF line(0, size.height() - height, size.width(), height);
        painter.save();
        // Painted after the drawing, so anything that ran into the footer's rows is covered.
        painter.fillRect(line, Qt::white);
        painter.setFont(fitted.font);
        painter.setPen(Qt::black);
        painter.drawText(line, Qt::AlignCenter, fitted.text);
        painter.restore();
    };
}

SaveOutcome SaveChartImage(ChartWidget& chart, const std::filesystem::path& file, QSize size,
                           const QString& footer) {
    // Capturing by reference is enough here, as the drawing runs before SaveChartPicture returns.
    return SaveChartPicture(
        [&](QCPPainter& painter, QSize at) { chart.Render(painter, at, footer); }, file,
        size.isEmpty() ? chart.size() : size, chart.objectName());
}

SaveOutcome SaveChartImage(TrackView3D& view, const std::filesystem::path& file, QSize size,
                           const QString& footer) {
    return SaveChartPicture(
        [&](QCPPainter& painter, QSize at) { view.Render(painter, at, footer); }, file,
        size.isEmpty() ? view.size() : size, view.objectName());
}

QString FlightFooter(const Session& session) {
    return QString::fromStdString(
        ChartFooter(session.Store(), session.Enabled(MenuItem::idClearSecondary)));
}

SaveOutcome SaveChartView(const ChartWindow& window, ChartId chart,
                          const std::filesystem::path& file, QSize size) {
    const QString footer = FlightFooter(window.session);
    if (ChartWidget* plot = window.charts.Chart(chart))
        return SaveChartImage(*plot, file, size, footer);
    return SaveChartImage(window.charts.View3D(), file, size, footer);
}

QSize ExportSize(const SeriesCatalogue& catalogue, ChartId chart) {
    const ChartDefinition& definition = catalogue.Chart(chart);
    if (definition.stripWidth > 0)
        return {definition.stripWidth, ExportHeight};
    // Strips on the same tab share the common width: beside strips of 150 and 100 the chart gets
    // 1200 - 150 - 100 = 950. The chart never subtracts itself, since its own stripWidth is not
    // positive here.
    int width = ExportWidth;
    for (const ChartDefinition& other : catalogue.Charts())
        if (other.tabCaption == definition.tabCaption && other.stripWidth > 0)
            width -= other.stripWidth;
    return {width, ExportHeight};
}

bool ChartHasData(const SeriesCatalogue& catalogue, ChartId chart) {
    for (const ChartSeries* series : catalogue.SeriesOfChart(chart))
        if (!series->Empty())
            return true;
    return false;
}

std::vector<ChartPictureFile> ChartPictureFiles(const SeriesCatalogue& catalogue,
                                                const std::filesystem::path& folder) {
    std::vector<ChartPictureFile> files;
    for (const ChartDefinition& definition : catalogue.Charts())
        if (ChartHasData(catalogue, definition.id))
            files.push_back({definition.id, folder / (definition.name + ".png")});
    return files;
}

QStringList SaveAllCharts(const ChartWindow& window, const std::filesystem::path& folder,
                          QStringList* failures) {
    std::error_code error;
    // The error_code overload does not throw; a folder that could not be made shows up as the
    // failure of each file saved into it.
    std::filesystem::create_directories(folder, error);
    QStringList written;
    const auto keep = [&](const std::filesystem::path& file, const SaveOutcome& saved) {
        if (saved)
            written << PathText(file);
        else if (failures)
            *failures << saved.Failure();
    };
    const SeriesCatalogue& catalogue = window.session.Series();
    for (const auto& [chart, file] : ChartPictureFiles(catalogue, folder))
        keep(file, SaveChartView(window, chart, file, ExportSize(catalogue, chart)));
    for (const PagePicture& picture : MorePictures(window, folder))
        keep(picture.file, picture.save());
    return written;
}

std::vector<PagePicture> MorePictures(const ChartWindow& window,
                                      const std::filesystem::path& folder) {
    // Calling an empty std::function would throw, so a window without morePictures gives an empty
    // list.
    return window.morePictures ? window.morePictures(folder) : std::vector<PagePicture>{};
}

} // namespace vkt
