/*
 * Joins the window to the report builder: one function builds the content from the window's
 * session, the other hands out callbacks that draw its charts on the report's painter.
 */
#include "ui/app/window_report.h"

#include "ui/app/analysis_pages.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"
#include "ui/compare/comparison_page.h"

#include <qcustomplot.h>

namespace vkt {

FlightReport WindowReport(MainWindow& window, DiagramProjection projection) {
    return BuildFlightReport(window.CommandSession(), projection);
}

// The callbacks hold the window by reference and draw when called, so the window must outlive
// them, and they show the charts as they are at that moment.
ReportPictures WindowReportPictures(MainWindow& window) {
    return {[&window](QCPPainter& painter, ChartId id, QSize size) {
                if (ChartWidget* chart = window.Chart(id))
                    chart->Render(painter, size);
                else // the 3D view, drawn for the page; the window's view keeps its size
                    window.View3D().Render(painter, size);
            },
            [&window](QCPPainter& painter, QSize size) {
                window.Analysis().Comparison().Chart().toPainter(&painter, size.width(),
                                                                 size.height());
            }};
}

} // namespace vkt
