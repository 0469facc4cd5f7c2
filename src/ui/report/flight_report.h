// The report of a flight, printed or saved as PDF: page 1 the aerological diagram with
// the index panel and a header (station, flight, date and time of launch, ground
// systems); then the levels table (every level of the sounding: P, H, T, Td, RH, wind)
// with the tropopause and maximum-wind levels, over as many pages as it takes; then one
// page per chart of the window that has data. Text stays text (it can be searched and
// copied from the PDF).
#pragma once

#include "ui/shared/saved_file.h"

#include <QStringList>

#include <filesystem>

class QPagedPaintDevice;

namespace vkt {

class MainWindow;

// The header lines of the report's first page.
QStringList ReportHeader(MainWindow& window);

// Paints every page on the device (a printer or a PDF writer set to 96 dots per inch);
// false when the device cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, MainWindow& window);
// The report as a PDF file, written whole or not at all.
SaveOutcome SaveReportPdf(const std::filesystem::path& file, MainWindow& window);

// vktarchive --report FILE.pdf [--kind N] FLIGHT [--secondary PATH [--entry N] |
// --secondary-m PATH | --secondary-lot PATH [--cr PATH]]: true when asked for.
bool IsReportRun(int argc, char** argv);
// Opens the flights without a window and writes the report; returns the exit code (0
// written, 2 unusable arguments, ExportNotWrittenStatus when it could not be written or
// drawn, the reason on standard error).
int RunReport(const QStringList& arguments, const std::filesystem::path& configFile);

} // namespace vkt
