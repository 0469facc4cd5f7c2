// The report of the flights on the window: its content from the session, its diagram in
// the projection asked for, its chart pages drawn by the window's own charts.
#pragma once

#include "ui/report/flight_report.h"

namespace vkt {

class MainWindow;

FlightReport WindowReport(MainWindow& window, DiagramProjection projection);
ReportPictures WindowReportPictures(MainWindow& window);

} // namespace vkt
