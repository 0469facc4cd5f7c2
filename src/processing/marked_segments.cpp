#include "processing/marked_segments.h"

#include "processing/wind_vector.h"

#include <cmath>

namespace vkt {

namespace {

float TemperatureOf(const ProfSample& s) {
    return s.Temperature;
}
float HumidityOf(const ProfSample& s) {
    return s.Humidity;
}
float WindDirOf(const ProfSample& s) {
    return s.WindDir;
}
float WindSpeedOf(const ProfSample& s) {
    return s.WindSpeed;
}

} // namespace

MarkedSampleChecks::MarkedSampleChecks(const tMyBaseArray<ProfSample>& samples,
                                       SeriesCatalogue& series)
    : samples_(samples), scalarChecks_{{{MarkT, TemperatureOf, false, &series.Series("dTH")},
                                        {MarkU, HumidityOf, false, &series.Series("dUH")},
                                        {MarkD, WindDirOf, true, &series.Series("dDH")},
                                        {MarkV, WindSpeedOf, false, &series.Series("dVH")}}},
      vectorLength_(series.Series("dVxy")), vectorEast_(series.Series("dfx")),
      vectorNorth_(series.Series("dfy")) {}

void MarkedSampleChecks::CheckMarkedSegments(int i) {
    const std::uint16_t marks = samples_.Records()[static_cast<std::size_t>(i)].Marks;
    for (ScalarCheck& check : scalarChecks_)
        if (marks & check.mark)
            CheckScalar(check, i);
    if (marks & (MarkD | MarkV))
        CheckWindVector(i);
}

// deviationsBetween(lower, upper) gives the function that draws the deviation of one
// sample in between, given the sample and its height's place (the fraction) between the
// two marked samples.
template <class DeviationsBetween>
void MarkedSampleChecks::CloseSegment(int& lastMarked, int i,
                                      std::initializer_list<ChartSeries*> series,
                                      DeviationsBetween deviationsBetween) {
    if (lastMarked < 0) {
        lastMarked = i;
        return;
    }
    const auto& records = samples_.Records();
    const ProfSample& lower = records[static_cast<std::size_t>(lastMarked)];
    const ProfSample& upper = records[static_cast<std::size_t>(i)];
    for (ChartSeries* s : series)
        s->AddXY(0, lower.Height / 1000.0);
    const double depth = static_cast<double>(upper.Height) - lower.Height;
    // Two marked samples at the same height leave no height to interpolate in: such a
    // segment is drawn without deviation points, only its start and end at 0.
    if (depth != 0 && i - lastMarked > 1) {
        const auto addDeviation = deviationsBetween(lower, upper);
        for (int k = lastMarked + 1; k < i; ++k) {
            const ProfSample& sample = records[static_cast<std::size_t>(k)];
            addDeviation(sample, (static_cast<double>(sample.Height) - lower.Height) / depth);
        }
    }
    for (ChartSeries* s : series)
        s->AddXY(0, upper.Height / 1000.0);
    lastMarked = i;
}

void MarkedSampleChecks::CheckScalar(ScalarCheck& check, int i) {
    CloseSegment(check.lastMarked, i, {check.deviations},
                 [&check](const ProfSample& lower, const ProfSample& upper) {
                     const float from = check.value(lower), to = check.value(upper);
                     return [&check, from, to](const ProfSample& sample, double fraction) {
                         const float measured = check.value(sample);
                         if (!IsPresent(measured))
                             return;
                         const double y = sample.Height / 1000.0;
                         if (check.isDirection) {
                             const double expected = DirectionInterpolate(from, to, fraction);
                             check.deviations->AddXY(
                                 NormalizeAngle180(static_cast<float>(measured - expected)), y);
                         } else {
                             check.deviations->AddXY(measured - LinInterp(from, to, fraction), y);
                         }
                     };
                 });
}

void MarkedSampleChecks::CheckWindVector(int i) {
    CloseSegment(lastWindMarked_, i, {&vectorLength_, &vectorEast_, &vectorNorth_},
                 [this](const ProfSample& lower, const ProfSample& upper) {
                     const WindInterpolation line(lower.WindDir, lower.WindSpeed, upper.WindDir,
                                                  upper.WindSpeed);
                     return [this, line](const ProfSample& sample, double fraction) {
                         if (!IsPresent(sample.WindDir) || !IsPresent(sample.WindSpeed))
                             return;
                         float expectedDirection, expectedSpeed;
                         line.At(static_cast<float>(fraction), expectedDirection, expectedSpeed);
                         float direction, speed;
                         WindDifference(sample.WindDir, sample.WindSpeed, expectedDirection,
                                        expectedSpeed, direction, speed);
                         float east, north;
                         WindToComponents(direction, speed, east, north);
                         const double y = sample.Height / 1000.0;
                         vectorLength_.AddXY(std::sqrt(double{east} * east + double{north} * north),
                                             y);
                         vectorEast_.AddXY(east, y);
                         vectorNorth_.AddXY(north, y);
                     };
                 });
}

} // namespace vkt
