/*
 * Turns the points visible in a chart into tab-separated text. VisibleData walks the chart's
 * series, filters their points by the current axis ranges and writes a heading whenever the axis
 * titles differ from those of the heading before.
 */
#include "ui/charts/chart_data_text.h"
#include "ui/charts/series_caption_text.h"

#include "ui/charts/chart_widget.h"
#include "ui/charts/day_time_ticker.h"

#include <charconv>

namespace vkt {
namespace {

// Both ends count as inside. A missing axis contains nothing, so a series without one of its axes
// adds no lines.
bool InRange(const QCPAxis* axis, double value) {
    return axis && value >= axis->range().lower && value <= axis->range().upper;
}

QString AxisTitle(const QCPAxis* axis, const QString& unnamed) {
    // simplified() turns tabs and line breaks inside a title into single spaces, which would
    // otherwise split the heading into extra columns or rows.
    const QString title = axis ? axis->label().simplified() : QString();
    return title.isEmpty() ? unnamed : title;
}

QString Heading(const QCPAxis* key, const QCPAxis* value) {
    return QStringLiteral("Серия\t") + AxisTitle(key, QStringLiteral("X")) + QLatin1Char('\t') +
           AxisTitle(value, QStringLiteral("Y")) + QLatin1Char('\n');
}

} // namespace

QString ShortestFloatText(double value) {
    char text[32];
    // The cast to float picks the shortest digits for single precision; as a double, a stored
    // 4.65f would print its long tail. to_chars writes no terminator, hence the explicit length.
    const auto written = std::to_chars(text, text + sizeof text, static_cast<float>(value));
    return QString::fromLatin1(text, written.ptr - text);
}

QString VisibleData(const ChartWidget& chart, const SeriesCatalogue& catalogue) {
    QString text;
    QString heading;
    for (const ChartSeries* series : catalogue.SeriesOfChart(chart.Chart())) {
        const QCPAxis* key = chart.AxisOf(series->HorizontalAxis());
        const QCPAxis* value = chart.AxisOf(series->VerticalAxis());
        const QString title = CaptionOf(*series);
        // A time of day past midnight lies on the axis where the chart draws it.
        const std::vector<double> drawnX =
            key && ShowsTimesOfDay(*key)
                ? ContinuousTimesOfDay(series->XValues())
                : std::vector<double>(series->XValues().begin(), series->XValues().end());
        QString lines;
        for (int i = 0; i < series->Count(); ++i) {
            const double x = series->XValue(i);
            const double y = series->YValue(i);
            const double drawn = drawnX[static_cast<std::size_t>(i)];
            // The range test uses the drawn x, whereas the line below writes the stored one.
            if (series->IsNull(i) || !InRange(key, drawn) || !InRange(value, y))
                continue;
            lines += title + '\t' + ShortestFloatText(x) + '\t' + ShortestFloatText(y) + '\n';
        }
        // Skipped before the heading is compared, so a series with no visible points leaves no
        // bare heading.
        if (lines.isEmpty())
            continue;
        if (const QString axes = Heading(key, value); axes != heading) {
            heading = axes;
            text += heading;
        }
        text += lines;
    }
    return text;
}

} // namespace vkt
