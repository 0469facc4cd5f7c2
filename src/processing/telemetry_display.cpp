#include "processing/telemetry_display.h"

namespace vkt {

namespace {

bool IsTelemetryValue(float v) {
    return v > -99 && v < 900;
}

// Appends the period v at time x to a step line that gets a point only where it changes.
void AddPeriodStep(ChartSeries& steps, double x, float v) {
    if (steps.Empty()) {
        if (v > 0)
            steps.AddXY(x, v);
        return;
    }
    const int last = steps.Count() - 1;
    if (v == 0) {
        if (!steps.IsNull(last))
            steps.AddNull(x, 0);
    } else if (v != steps.YValue(last)) {
        steps.AddXY(x, v);
    }
}

} // namespace

void ShowPrimaryTelemetry(const tMyBaseArray<TuSample>& tu, SeriesCatalogue& series) {
    ChartSeries& temperature = series.Series("tlmT1");
    ChartSeries& humidity = series.Series("tlmU1");
    for (const TuSample& s : tu.Records()) {
        if (IsTelemetryValue(s.Temperature))
            temperature.AddXY(s.Time, s.Temperature);
        if (IsTelemetryValue(s.Humidity))
            humidity.AddXY(s.Time, s.Humidity);
    }
}

void ShowTelemetryPeriods(const tMyBaseArray<PeriodSample>& periods, SeriesCatalogue& series) {
    ChartSeries& reference = series.Series("Tr");
    ChartSeries& temperature1 = series.Series("Tt1");
    ChartSeries& humidity = series.Series("Tu");
    ChartSeries& temperature2 = series.Series("Tt2");
    for (const PeriodSample& s : periods.Records()) {
        AddPeriodStep(reference, s.Time, s.PeriodRef);
        AddPeriodStep(temperature1, s.Time, s.PeriodT1);
        AddPeriodStep(humidity, s.Time, s.PeriodU);
        AddPeriodStep(temperature2, s.Time, s.PeriodT2);
    }
}

} // namespace vkt
