#include "analysis/chosen_parcel.h"

#include "analysis/constants.h"
#include "analysis/finite_results.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace vkt {
namespace {

std::string PressureText(double p) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f hPa", p);
    return text;
}

// The finite-value guard of the whole analysis, on this one parcel.
ParcelResult Guarded(ParcelResult result) {
    SoundingAnalysis holder;
    holder.surfaceBased = std::move(result);
    DropNonFiniteValues(holder);
    for (const AnalysisNote& note : holder.notes)
        holder.surfaceBased.notes.push_back(note);
    return std::move(holder.surfaceBased);
}

ParcelResult NotLifted(AnalysisNote note) {
    ParcelResult result;
    result.notes.push_back(std::move(note));
    return result;
}

} // namespace

std::optional<ParcelStart> ChosenParcelStart(const Environment& environment, double p) {
    if (!(p > 0) || !std::isfinite(p))
        return std::nullopt;
    const double x = LogPressureCoordinate(p);
    const std::optional<double> t = environment.t.At(x);
    const std::optional<double> z = environment.z.At(x);
    const std::optional<double> td = environment.td.At(x);
    if (!t || !z || !td)
        return std::nullopt;
    // A dew point interpolated across a gap may come out above the temperature.
    return ParcelStart{p, *z, *t, std::min(*td + ZeroCelsius, *t)};
}

ParcelResult LiftChosenParcel(const Sounding& sounding, double p) {
    if (sounding.levels.size() < 2)
        return NotLifted(
            {NoteReason::FewerThanTwoLevels, "chosen parcel: fewer than two usable levels"});
    try {
        const Environment environment = EnvironmentOf(sounding);
        const std::optional<ParcelStart> start = ChosenParcelStart(environment, p);
        if (!start)
            return NotLifted({NoteReason::NoParcelStart,
                              "chosen parcel: no temperature and dew point at " + PressureText(p),
                              p});
        return Guarded(LiftParcel(environment, *start));
    } catch (const std::exception& e) {
        return NotLifted({NoteReason::AnalysisStopped,
                          std::string("chosen parcel: the lift stopped: ") + e.what()});
    }
}

} // namespace vkt
