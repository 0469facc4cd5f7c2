// The check of a decoded КН-04 message against its flight: the standard surfaces and
// the significant and wind levels against the processed levels (interpolated in ln p
// between levels), the tropopause and maximum-wind groups against the analysis and the
// flight's own level marks, the day and hour against the flight's name. A value agrees
// when it lies within what its code allows of the flight's value: the resolution (and
// 0.05 of it for rounding), the sign carried by the parity of a temperature's tenths,
// and a pressure coded in whole hPa (or tenths) standing for any pressure it rounds from.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "temp/temp_message.h"

#include <optional>
#include <span>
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

// Whether the disagreement belongs to the row of a decoded level. The others concern the
// message as a whole: its day, hour and launch time, a standard surface that it leaves
// out, and a tropopause or maximum wind that the analysis finds and no group codes.
bool InLevelRow(const TempMismatch& mismatch);

// The values of one level as the message codes them or as the flight has them there.
struct TempLevelValues {
    std::optional<double> z;     // gpm
    std::optional<double> t;     // °C
    std::optional<double> dd;    // dew-point depression, °C
    std::optional<double> dir;   // degrees
    std::optional<double> speed; // m/s
};

enum class TempVerdict { Agrees, Disagrees, Unchecked };

// One decoded level as the operator checks it against the flight: what the message
// codes, what the flight has at that pressure, the differences of what was compared
// (coded minus flight; for the direction the shorter turn) and the verdict. reason
// names the quantities that disagree, or why the level was not checked.
struct TempCheckRow {
    GroupPlace place; // the level's pressure group
    std::string kind; // "surface", "standard", "significant", "wind", "tropopause", "maxWind"
    double p = 0;
    TempLevelValues coded;
    TempLevelValues flight;
    TempLevelValues difference;
    TempVerdict verdict = TempVerdict::Unchecked;
    std::string reason;
};

// A level that the flight's level table marks: 'M' a maximum wind, 'T' a tropopause.
struct FlightLevelMark {
    double p = 0;
    char mark = 'M';
};

struct TempFlight {
    const Sounding* sounding = nullptr;         // no level checks without it
    const SoundingAnalysis* analysis = nullptr; // no tropopause / maximum-wind checks without it
    std::string_view name;                      // the flight's file name
    std::span<const FlightLevelMark> marks;     // the level table's own marks
};

struct TempCheckResult {
    std::vector<TempMismatch> mismatches;
    std::vector<TempCheckRow> rows; // every decoded level, in message order
    bool flightLevels = false;      // the flight had processed levels to compare with
    // Whether any level of the message was compared with the flight.
    bool Compared() const;
};

TempCheckResult CheckTempMessage(const TempMessage& message, const TempFlight& flight);

// "совпадает", "расходится", "не проверено".
std::string_view VerdictText(TempVerdict verdict);

} // namespace vkt
