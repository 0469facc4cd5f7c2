// Checks of the samples that the ground system marked as special points of the raw
// profile. The processed profile joins consecutive marked samples by straight lines;
// for every raw sample between two of them the check charts show how far the measured
// value lies from that line, interpolated in height.
#pragma once

#include "charts/series.h"
#include "charts/series_catalogue.h"
#include "store/record_list.h"
#include "store/records.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace vkt {

// The five checks, in this order: temperature (dTH), humidity (dUH), wind direction
// (dDH, wrapped into -180..180), wind speed (dVH) and the wind vector (its length on
// dVxy, its east and north components on dfx and dfy; a sample marked for direction or
// speed takes part). Each segment is drawn from 0 at the lower marked sample out to the
// deviations and back to 0 at the upper one.
class MarkedSampleChecks {
public:
    // samples must stay filled and unchanged while the checks run.
    MarkedSampleChecks(const tMyBaseArray<ProfSample>& samples, SeriesCatalogue& series);

    // Called for every sample in index order: closes the segments that sample i ends.
    void CheckMarkedSegments(int i);

private:
    struct ScalarCheck {
        std::uint16_t mark;
        // Reads the checked value; a function rather than a member pointer, because the
        // packed record's fields need not be aligned.
        float (*value)(const ProfSample&);
        bool isDirection; // interpolated along the shorter arc, deviation wrapped
        ChartSeries* deviations;
        int lastMarked = -1;
    };

    template <class DeviationsBetween>
    void CloseSegment(int& lastMarked, int i, std::initializer_list<ChartSeries*> series,
                      DeviationsBetween deviationsBetween);
    void CheckScalar(ScalarCheck& check, int i);
    void CheckWindVector(int i);

    const tMyBaseArray<ProfSample>& samples_;
    std::array<ScalarCheck, 4> scalarChecks_;
    ChartSeries& vectorLength_;
    ChartSeries& vectorEast_;
    ChartSeries& vectorNorth_;
    int lastWindMarked_ = -1;
};

} // namespace vkt
