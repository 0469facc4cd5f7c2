// The window's charts as the report's pictures: each chart of the set (the 3D view for
// the 3D track) and the comparison page's chart, drawn at a page's size.
#pragma once

#include "ui/report/flight_report.h"

namespace vkt {

class ChartSet;
class ComparisonPage;

// The charts and the page must outlive the pictures.
ReportPictures ChartPictures(const ChartSet& charts, const ComparisonPage& comparison);

} // namespace vkt
