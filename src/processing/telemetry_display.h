// The first two passes of the primary processing run: telemetry against time and the
// telemetry periods as step lines.
#pragma once

#include "charts/series_catalogue.h"
#include "store/record_list.h"
#include "store/records.h"

namespace vkt {

// Temperature to tlmT1 and humidity to tlmU1 against time; a value counts only
// strictly between -99 and 900.
void ShowPrimaryTelemetry(const tMyBaseArray<TuSample>& tu, SeriesCatalogue& series);

// The reference, first temperature, humidity and second temperature periods to Tr, Tt1,
// Tu and Tt2: a point only where the value changes, a null point (a gap in the line)
// where the period drops to 0, nothing before the first positive value.
void ShowTelemetryPeriods(const tMyBaseArray<PeriodSample>& periods, SeriesCatalogue& series);

} // namespace vkt
