// Building raw-profile samples for the processing tests.
#pragma once

#include "store/records.h"

namespace vkt::testing_support {

// A sample with complete radar coordinates (1 km due north at elevation 10) and no
// measured values; the tests fill in what they need.
inline ProfSample SampleAt(float time, float height, std::uint16_t marks = 0) {
    ProfSample s;
    s.Time = time;
    s.Height = height;
    s.HeightAboveLaunch = height;
    s.SlantRange = 1000;
    s.Elevation = 10;
    s.Azimuth = 0;
    s.Marks = marks;
    return s;
}

inline ProfSample WithTemperature(ProfSample s, float t) {
    s.Temperature = t;
    return s;
}

inline ProfSample WithHumidity(ProfSample s, float u) {
    s.Humidity = u;
    return s;
}

inline ProfSample WithWind(ProfSample s, float direction, float speed) {
    s.WindDir = direction;
    s.WindSpeed = speed;
    return s;
}

} // namespace vkt::testing_support
