#include "analysis/flight_comparison.h"

namespace vkt {

FlightComparison CompareFlights(const Sounding&, const Sounding&) {
    FlightComparison comparison;
    comparison.notes.push_back("the layer statistics are not computed yet");
    return comparison;
}

} // namespace vkt
