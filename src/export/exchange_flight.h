// One flight as the exchange formats of the field carry it (IGRA 2 station files, WMO
// BUFR TEMP messages): the station, the launch, the radiosonde type, and every processed
// level with its time since launch, its position along the radar track and its
// significance in the WMO sense.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "export/station_info.h"
#include "export/trajectory.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vkt {

// Why a level was reported; several may hold at once. The values are the bits of the
// WMO flag table 0 08 042 (extended vertical sounding significance, 18 bits, bit 1 the
// most significant).
enum LevelSignificance : std::uint32_t {
    SurfaceLevel = 1u << 17,
    StandardLevel = 1u << 16,
    TropopauseLevel = 1u << 15,
    MaximumWindLevel = 1u << 14,
    SignificantTemperatureLevel = 1u << 13,
    SignificantHumidityLevel = 1u << 12,
    SignificantWindLevel = 1u << 11,
};

struct ExchangeLevel {
    SoundingLevel level;
    std::uint32_t significance = 0;            // LevelSignificance bits
    std::optional<double> secondsSinceLaunch;  // from the radar track
    std::optional<double> latitude, longitude; // degrees, the balloon's position there
};

struct ExchangeFlight {
    std::string name;                               // the flight's base name
    std::optional<int> wmoIndex;                    // IIiii, block number and station number
    std::optional<StationInfo> station;             // a located station, or none
    std::optional<std::chrono::sys_seconds> launch; // release time, UTC
    // The nominal (synoptic) date and hour, as the flight's КН-04 message gives it; none:
    // NominalHourOf(launch).
    std::optional<std::chrono::sys_seconds> nominal;
    std::optional<int> radiosondeType; // WMO common code table C-2 (BUFR 0 02 011)
    std::vector<ExchangeLevel> levels; // by decreasing pressure
};

// The standard isobaric surfaces, hPa, from 1000 to 1.
bool IsStandardPressure(double p);

// What the levels are taken from: the sounding, its analysis (tropopauses and maximum
// winds) and the radar track of the flight (RadarTrackPoints: heights above the launch
// point, the first level's height; positions only when placed around a located station).
struct ExchangeSources {
    const Sounding& sounding;
    const SoundingAnalysis* analysis;       // none: no tropopause or maximum-wind marks
    std::span<const TrajectoryPoint> track; // empty without radar
    const StationInfo* placedAround;        // the located station, or none: no positions
};

// The levels with their significance: the first level is the surface, a level at a
// standard pressure a standard level, the analysis' tropopauses and maximum winds mark the
// levels at their pressures; every other level is a significant level of temperature,
// of humidity (with a humidity) and of wind (with a wind). The surface is the launch (0 s,
// the station's place); a level above it takes the time and position of the track where
// the track first reaches the level's height (linear in height between the samples, or
// the launch, around it); a level above the track has neither.
std::vector<ExchangeLevel> ExchangeLevels(const ExchangeSources& sources);

// The nominal hour of a launch without a message that names it: the full hour nearest to
// it, half past counting to the hour before (06:30 is the 06 UTC sounding, 23:45 the 00 UTC
// sounding of the next day).
std::chrono::sys_seconds NominalHourOf(std::chrono::sys_seconds launch);

// The date and hour of a message's YYGG (the day of the month and the hour) nearest to the
// launch; none when it lies more than three hours from the launch.
std::optional<std::chrono::sys_seconds> NominalTimeNear(std::chrono::sys_seconds launch, int day,
                                                        int hour);

} // namespace vkt
