// The climatology and the monthly report as CSV text, for the command line's
// --climatology --csv and the window's "Отчёт станции": climatology.csv has the header
// month,p,quantity,n,mean,sd and, for each month, one row per standard surface and
// quantity, then the tropopause's and the maximum wind's rows with an empty p; report.csv
// one row per year and month. Numbers in their shortest round-trip form, a missing value
// an empty field (docs/cli-climatology.md).
#pragma once

#include "archive/climatology.h"
#include "archive/station_report.h"

#include <string>
#include <vector>

namespace vkt {

std::string ClimatologyCsv(const Climatology& climatology);
std::string StationReportCsv(const std::vector<ReportMonth>& report);

} // namespace vkt
