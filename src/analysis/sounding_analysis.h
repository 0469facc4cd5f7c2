// What a sounding is read for: the three parcels with their LCL, LFC, EL, CAPE, CIN and
// lifted index, the Showalter index, tropopauses, maximum winds, freezing and wet-bulb-zero
// levels and the stability and moisture indices. Units hPa, gpm, °C, J/kg, mm, m/s.
// A value that cannot be computed is absent and a note says why; no NaN or infinity.
#pragma once

#include "analysis/sounding.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vkt {

struct LevelPoint {
    double p = 0; // hPa
    double z = 0; // gpm
    double t = 0; // °C
};

struct SurfacePoint {
    double p = 0;             // hPa
    double z = 0;             // gpm
    double t = 0;             // °C
    std::optional<double> td; // °C
};

struct ParcelResult {
    std::optional<LevelPoint> lcl, lfc, el;      // t: the parcel's temperature there
    std::optional<double> cape;                  // J/kg, >= 0
    std::optional<double> cin;                   // J/kg, <= 0
    std::optional<double> liftedIndex;           // K, T_env(500) - T_parcel(500)
    std::vector<std::pair<double, double>> path; // (p hPa, T °C) of the lifted parcel
    AnalysisNotes notes;                         // why a value is absent
};

struct MaxWind {
    double p = 0;     // hPa
    double z = 0;     // gpm
    double speed = 0; // m/s
    double dir = 0;   // degrees
};

struct Indices {
    std::optional<double> k;                 // K index, °C
    std::optional<double> verticalTotals;    // °C
    std::optional<double> crossTotals;       // °C
    std::optional<double> totalTotals;       // °C
    std::optional<double> sweat;             // 1
    std::optional<double> precipitableWater; // mm
    std::optional<double> bulkShear06;       // m/s
};

struct SoundingAnalysis {
    std::string method; // the LCL, moist-adiabat and virtual-temperature choices
    int levels = 0;     // levels of the sounding used
    std::optional<SurfacePoint> surface;
    ParcelResult surfaceBased, mixedLayer, mostUnstable;
    std::optional<double> showalter; // K
    std::vector<LevelPoint> tropopauses;
    std::vector<MaxWind> maxWinds;
    std::vector<double> freezingLevels; // gpm, lowest first
    std::vector<double> wetBulbZero;    // gpm, lowest first
    Indices indices;
    AnalysisNotes notes;
};

// The whole analysis of one sounding (definitions of the aerological practice, each
// function naming its source). Never throws.
SoundingAnalysis AnalyseSounding(const Sounding& sounding);

} // namespace vkt
