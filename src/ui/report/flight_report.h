// The report of a flight laid out on pages, printed or saved as PDF. Page 1 (landscape):
// the aerological diagram over most of the page, beside it the heading, the index panel
// and the hodograph (on a page of its own when the panel leaves no room); then the levels
// tables (portrait) with the tropopause and maximum-wind levels, one page per chart that
// has data, and the comparison of both flights. Every page has a line with the station,
// the flight and its launch, and «стр. N из M». Text stays text (it can be searched and
// copied from the PDF). What the pages say comes from the report's content alone; the
// window's charts are drawn by the pictures given.
#pragma once

#include "report/flight_report_content.h"
#include "ui/shared/saved_file.h"

#include <QRectF>
#include <QSize>

#include <filesystem>
#include <functional>

class QCPPainter;
class QPagedPaintDevice;

namespace vkt {

// What draws the window's charts into a rectangle of a page (at its top left corner).
struct ReportPictures {
    std::function<void(QCPPainter& painter, ChartId chart, QSize size)> chart;
    std::function<void(QCPPainter& painter, QSize size)> comparison;
};

// Where page 1 places its parts, in the page's coordinates (96 dots per inch from the
// printable area's top left corner), and the size of the whole sheet in the same units.
struct FirstPageLayout {
    QRectF diagram;    // the whole diagram with its scales
    QRectF sideColumn; // heading, index panel and, when it fits, the hodograph
    QSizeF sheet;      // the landscape A4 sheet
};
FirstPageLayout LayOutFirstPage();

// Paints every page on the device (a printer or a PDF writer set to 96 dots per inch);
// false when the device cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, const FlightReport& report,
                 const ReportPictures& pictures);
// The number of pages the report takes.
int ReportPageCount(const FlightReport& report);
// The report as a PDF file, written whole or not at all.
SaveOutcome SaveReportPdf(const std::filesystem::path& file, const FlightReport& report,
                          const ReportPictures& pictures);

} // namespace vkt
