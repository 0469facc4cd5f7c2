// The check of a decoded КН-04 message against its flight: the standard surfaces and
// the significant and wind levels against the processed levels (interpolated in ln p
// between levels), the tropopause and maximum-wind groups against the analysis, the
// day and hour against the flight's name. A value agrees when it lies within the
// resolution of its code (and 0.05 of it for rounding) of the flight's value.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "temp/temp_message.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

// One disagreement. quantity: "z", "t", "dd", "dir", "speed", "p" (of the surface, a
// level, a tropopause or a maximum wind), "surface" (a standard surface the message
// leaves out, or codes beyond the flight), "tropopause" and "maxWind" (found by the
// analysis, not in the message), "day", "hour", "launchTime" (hours). A side that has no
// value is absent, and then so is the difference (coded minus flight; for a direction
// the shorter turn).
struct TempMismatch {
    GroupPlace place;
    std::optional<double> p;
    std::string quantity;
    std::optional<double> coded;
    std::optional<double> flight;
    std::optional<double> difference;
};

struct TempFlight {
    const Sounding* sounding = nullptr;         // no level checks without it
    const SoundingAnalysis* analysis = nullptr; // no tropopause / maximum-wind checks without it
    std::string_view name;                      // the flight's file name
};

std::vector<TempMismatch> CheckTempMessage(const TempMessage& message, const TempFlight& flight);

} // namespace vkt
