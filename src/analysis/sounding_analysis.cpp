#include "analysis/sounding_analysis.h"

namespace vkt {

SoundingAnalysis AnalyseSounding(const Sounding& sounding) {
    SoundingAnalysis analysis;
    analysis.method =
        "LCL Romps (2017); pseudo-adiabat RK4 in ln p; CAPE/CIN with virtual temperature";
    analysis.levels = static_cast<int>(sounding.levels.size());
    if (!sounding.levels.empty()) {
        const SoundingLevel& first = sounding.levels.front();
        analysis.surface = SurfacePoint{first.p, first.z, first.t, first.td};
    }
    analysis.notes.push_back("parcels, levels and indices are not computed yet");
    return analysis;
}

} // namespace vkt
