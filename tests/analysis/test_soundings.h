// Soundings built in the tests: the US Standard Atmosphere 1976 and profiles shaped for
// one case each.
#pragma once

#include "analysis/sounding.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vkt::test {

// Pressure (hPa) and temperature (°C) of the US Standard Atmosphere 1976 at geopotential
// height z (m), up to 47 km.
struct StandardState {
    double p;
    double t;
};
StandardState StandardAtmosphere(double z);

// Levels every step metres from 0 to top of the standard atmosphere, with the dew point
// depression given (none for nullopt).
Sounding StandardSounding(double step, double top, std::optional<double> depression = 5.0);

// Levels every step hPa from bottom to top; temperature and dew point (°C) from the given
// functions of pressure (a dew point function returning nullopt leaves it out), heights
// by the hypsometric equation from 0 gpm.
Sounding PressureSounding(double bottom, double top, double step,
                          const std::function<double(double)>& temperature,
                          const std::function<std::optional<double>(double)>& dewPoint);

// True when one of the notes contains part.
// Whether a note's English text holds the part.
bool HasNote(const AnalysisNotes& notes, const std::string& part);

} // namespace vkt::test
