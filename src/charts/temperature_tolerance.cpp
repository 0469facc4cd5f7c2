#include "charts/temperature_tolerance.h"

#include <cmath>

namespace vkt {
namespace {

constexpr double kNarrowTolerance = 1.0; // °C
constexpr double kWideTolerance = 2.0;   // °C

void DrawToleranceBars(SeriesCatalogue& catalogue, double x, double y,
                       AxisRange shownTemperatureRange) {
    ChartSeries& narrow = catalogue.Series("rawTHsig1");
    ChartSeries& wide = catalogue.Series("rawTHsig2");
    narrow.Clear();
    wide.Clear();
    narrow.AddErrorBar(x, y, kNarrowTolerance);
    wide.AddErrorBar(x, y, kWideTolerance);
    AxisDefinition& temperature = catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom);
    if (temperature.Automatic())
        temperature.SetFixedRange(shownTemperatureRange.minimum, shownTemperatureRange.maximum);
}

// A fixed end of the axis moved out as far as the values reach.
void WidenFixedRange(AxisDefinition& axis, double low, double high) {
    if (axis.fixedMinimum && low < *axis.fixedMinimum)
        axis.fixedMinimum = low;
    if (axis.fixedMaximum && high > *axis.fixedMaximum)
        axis.fixedMaximum = high;
}

void DrawTropopauseMark(SeriesCatalogue& catalogue, double x, double y, bool shift) {
    if (y < TropopauseMarkMinHeight)
        return; // an earlier mark stays
    ChartSeries& mark = catalogue.Series("rawTHtrop");
    mark.Clear();
    mark.AddXY(x, y);
    const double endX = shift ? x - 3 : x - 4;
    const double endY = shift ? y + 1 : y + 2;
    mark.AddXY(endX, endY);
    mark.SetColour(shift ? colours::Purple : colours::Maroon);
    // A fixed axis (the tolerance bars fixed the temperature axis) shows the whole mark.
    ChartDefinition& chart = catalogue.Chart(ChartId::ChrtTemp);
    WidenFixedRange(chart.Axis(AxisId::Bottom), endX, x);
    WidenFixedRange(chart.Axis(AxisId::Left), y, endY);
}

int NearestInHeight(const ChartSeries& raw, double height) {
    int nearest = -1;
    double distance = 0;
    for (int i = 0; i < raw.Count(); ++i) {
        if (raw.IsNull(i))
            continue;
        const double d = std::fabs(raw.YValue(i) - height);
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

constexpr SeriesName RawTemperature("rawTH");
constexpr SeriesName TemperatureDeviation("dTH");

} // namespace

int DesignatedRawTemperature(const SeriesCatalogue& catalogue, std::string_view series, int index) {
    const ChartSeries& raw = catalogue.Series(RawTemperature);
    if (series == RawTemperature.Text())
        return index >= 0 && index < raw.Count() ? index : -1;
    if (series != TemperatureDeviation.Text())
        return -1;
    const ChartSeries& deviation = catalogue.Series(TemperatureDeviation);
    if (index < 0 || index >= deviation.Count() || deviation.IsNull(index))
        return -1;
    return NearestInHeight(raw, deviation.YValue(index));
}

bool dTHClick(SeriesCatalogue& catalogue, const PointClick& click,
              AxisRange shownTemperatureRange) {
    if (click.button != MouseButton::Right)
        return false;
    const int index = DesignatedRawTemperature(catalogue, click.series, click.index);
    if (index < 0)
        return false;
    const ChartSeries& raw = catalogue.Series(RawTemperature);
    const double x = raw.XValue(index);
    const double y = raw.YValue(index);
    if (click.modifiers.ctrl)
        DrawToleranceBars(catalogue, x, y, shownTemperatureRange);
    else if (click.modifiers.alt)
        DrawTropopauseMark(catalogue, x, y, click.modifiers.shift);
    return true;
}

} // namespace vkt
