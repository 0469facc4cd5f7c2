#include "archive/flight_anomaly.h"

namespace vkt {

FlightAnomaly AnomalyOf(const StandardSurfaceValues& flight, const MonthClimate& month) {
    FlightAnomaly anomaly;
    const auto quantities = SurfaceQuantities();
    for (std::size_t s = 0; s < StandardSurfaceCount; ++s) {
        anomaly[s].p = StandardPressures[s];
        for (std::size_t q = 0; q < quantities.size(); ++q) {
            const Statistic& statistic = month.levels[s].*quantities[q].statistic;
            Deviation& deviation = anomaly[s].quantity[q];
            deviation.sd = statistic.sd;
            if (flight[s] && statistic.mean)
                if (const auto value = quantities[q].of(*flight[s]))
                    deviation.anomaly = *value - *statistic.mean;
        }
    }
    return anomaly;
}

} // namespace vkt
