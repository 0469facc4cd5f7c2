#include "ui/report/report_pictures.h"

#include "ui/charts/chart_set.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"
#include "ui/compare/comparison_page.h"

#include <qcustomplot.h>

namespace vkt {

ReportPictures ChartPictures(const ChartSet& charts, const ComparisonPage& comparison) {
    return {[&charts](QCPPainter& painter, ChartId id, QSize size) {
                if (ChartWidget* chart = charts.Chart(id))
                    chart->Render(painter, size);
                else // the 3D view, drawn for the page; the window's view keeps its size
                    charts.View3D().Render(painter, size);
            },
            [&comparison](QCPPainter& painter, QSize size) {
                comparison.Chart().toPainter(&painter, size.width(), size.height());
            }};
}

} // namespace vkt
