// Lifting a parcel through the sounding: dry to its LCL (Romps 2017), moist above it
// (the pseudo-adiabat), with its LFC, EL, CAPE and CIN from the virtual temperatures of
// parcel and environment (Doswell and Rasmussen 1994) and its lifted index.
#pragma once

#include "analysis/column.h"
#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

// The environment a parcel rises through: temperature (K), virtual temperature (K; T at
// a level without a dew point) and height (gpm), each against -ln p at every level.
struct Environment {
    Column t, tv, z;
};
Environment EnvironmentOf(const Sounding& sounding);

// Where a parcel starts: pressure hPa, height gpm, temperature and dew point K.
struct ParcelStart {
    double p = 0;
    double z = 0;
    double t = 0;
    double td = 0;
};

// The parcel's temperature (K) at p above its start: dry to the LCL, moist above it.
// Nothing when its LCL cannot be found.
std::optional<double> LiftedTemperature(const ParcelStart& start, double p);

// T_env(500) - T_parcel(500), K (Galway 1956), the environment interpolated in ln p;
// a note (prefixed by name) when the parcel starts above 500 hPa or the sounding ends
// below it.
std::optional<double> LiftedIndex(const Environment& environment, const ParcelStart& start,
                                  std::string_view name, std::vector<std::string>& notes);

// The whole lift of one parcel through the environment above its start: LCL, LFC, EL,
// CAPE, CIN, lifted index and path (definitions of the module's header). Notes are
// prefixed by name ("surface-based parcel").
ParcelResult LiftParcel(const Environment& environment, const ParcelStart& start,
                        std::string_view name, std::vector<std::string>& notes);

} // namespace vkt
