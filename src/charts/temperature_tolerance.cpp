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

void DrawTropopauseMark(SeriesCatalogue& catalogue, double x, double y, bool shift) {
    if (y < TropopauseMarkMinHeight)
        return; // an earlier mark stays
    ChartSeries& mark = catalogue.Series("rawTHtrop");
    mark.Clear();
    mark.AddXY(x, y);
    if (shift) {
        mark.AddXY(x - 3, y + 1);
        mark.SetColour(colours::Purple);
    } else {
        mark.AddXY(x - 4, y + 2);
        mark.SetColour(colours::Maroon);
    }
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
