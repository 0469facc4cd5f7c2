#include "analysis/sounding_analysis.h"

#include "analysis/column.h"
#include "analysis/constants.h"
#include "analysis/environment.h"
#include "analysis/finite_results.h"
#include "analysis/maximum_wind.h"
#include "analysis/parcel.h"
#include "analysis/stability_indices.h"
#include "analysis/thermodynamics.h"
#include "analysis/tropopause.h"
#include "analysis/zero_levels.h"

#include <cmath>
#include <exception>

namespace vkt {

namespace {

constexpr std::string_view Method =
    "LCL: Romps (2017) exact; moist ascent: pseudo-adiabat, RK4 in ln p, steps <= 5 hPa; "
    "CAPE/CIN: virtual temperature (Doswell and Rasmussen 1994)";
constexpr double MixedLayerDepth = 100.0;   // hPa
constexpr double MostUnstableDepth = 300.0; // hPa
constexpr double ShowalterPressure = 850.0; // hPa
constexpr double ShowalterTop = 500.0;      // hPa

// Mean of a column in -ln p over the layer from pBottom up to pTop, weighted by pressure
// thickness (trapezoid in p, the ends interpolated linearly in ln p).
std::optional<double> LayerMean(const Column& column, double pBottom, double pTop) {
    const double xBottom = LogPressureCoordinate(pBottom);
    const double xTop = LogPressureCoordinate(pTop);
    if (!column.Covers(xBottom) || !column.Covers(xTop))
        return std::nullopt;
    double sum = 0;
    double pBelow = pBottom;
    double below = *column.At(xBottom);
    const auto add = [&](double p, double value) {
        sum += (pBelow - p) * (below + value) / 2;
        pBelow = p;
        below = value;
    };
    for (std::size_t i = 0; i < column.Size(); ++i)
        if (column.X(i) > xBottom && column.X(i) < xTop)
            add(std::exp(-column.X(i)), column.Value(i));
    add(pTop, *column.At(xTop));
    return sum / (pBottom - pTop);
}

ParcelStart StartAt(const SoundingLevel& level) {
    return {level.p, level.z, level.t + ZeroCelsius, *level.td + ZeroCelsius};
}

std::optional<ParcelStart> SurfaceBasedStart(const Sounding& sounding, AnalysisNotes& notes) {
    const SoundingLevel& first = sounding.levels.front();
    if (!first.td) {
        notes.push_back({NoteReason::NoDewPointAtFirstLevel,
                         "surface-based parcel: no dew point at the first level", 0,
                         NoteSubject::SurfaceBasedParcel});
        return std::nullopt;
    }
    return StartAt(first);
}

std::optional<ParcelStart> MixedLayerStart(const Sounding& sounding, AnalysisNotes& notes) {
    const SoundingLevel& first = sounding.levels.front();
    const double top = first.p - MixedLayerDepth;
    if (!(top > 0.0)) {
        notes.push_back({NoteReason::FirstLevelAbove100hPa,
                         "mixed-layer parcel: the first level lies above 100 hPa", 0,
                         NoteSubject::MixedLayerParcel});
        return std::nullopt;
    }
    Column theta;
    Column mixingRatio;
    // The layer's levels and the first ones above it with each quantity, for its top.
    const double xTop = LogPressureCoordinate(top);
    const auto passedTop = [xTop](const Column& c) { return c.Empty() || c.Top() > xTop; };
    for (const SoundingLevel& level : sounding.levels) {
        if (!theta.Empty() && passedTop(theta) && passedTop(mixingRatio))
            break;
        const double x = LogPressureCoordinate(level.p);
        theta.Add(x, PotentialTemperature(level.t + ZeroCelsius, level.p));
        if (level.td)
            mixingRatio.Add(x, DewPointMixingRatio(*level.td, level.p));
    }
    const std::optional<double> meanTheta = LayerMean(theta, first.p, top);
    const std::optional<double> meanW = LayerMean(mixingRatio, first.p, top);
    if (!meanTheta || !meanW || !(*meanW > 0.0)) {
        notes.push_back({NoteReason::MixedLayerNotSpanned,
                         "mixed-layer parcel: temperatures and dew points do not span the "
                         "lowest 100 hPa",
                         0, NoteSubject::MixedLayerParcel});
        return std::nullopt;
    }
    const double t = DryAdiabatTemperature(*meanTheta, first.p);
    const double td = DewPointFromVapourPressure(VapourPressureFromMixingRatio(*meanW, first.p));
    return ParcelStart{first.p, first.z, t, std::min(td + ZeroCelsius, t)};
}

std::optional<ParcelStart> MostUnstableStart(const Sounding& sounding, AnalysisNotes& notes) {
    const double bottom = sounding.levels.front().p;
    const SoundingLevel* best = nullptr;
    double bestThetaE = 0;
    for (const SoundingLevel& level : sounding.levels) {
        if (level.p < bottom - MostUnstableDepth)
            break;
        if (!level.td)
            continue;
        const double thetaE =
            EquivalentPotentialTemperature(level.p, level.t + ZeroCelsius, *level.td + ZeroCelsius);
        if (!best || thetaE > bestThetaE) {
            best = &level;
            bestThetaE = thetaE;
        }
    }
    if (!best) {
        notes.push_back({NoteReason::NoDewPointInLowest300hPa,
                         "most-unstable parcel: no dew point in the lowest 300 hPa", 0,
                         NoteSubject::MostUnstableParcel});
        return std::nullopt;
    }
    return StartAt(*best);
}

// The parcel's lift with its notes added to the analysis' under its name; a parcel
// starting where one already lifted takes that one's result.
class ParcelLifter {
public:
    ParcelLifter(const Environment& environment, AnalysisNotes& notes)
        : environment_(environment), notes_(notes) {}

    ParcelResult Lift(const std::optional<ParcelStart>& start, std::string_view name,
                      NoteSubject subject) {
        if (!start)
            return {};
        ParcelResult result = ResultFor(*start);
        for (AnalysisNote note : result.notes) {
            note.text = std::string(name) + ": " + note.text;
            note.subject = subject;
            notes_.push_back(std::move(note));
        }
        return result;
    }

private:
    const ParcelResult& ResultFor(const ParcelStart& start) {
        for (const auto& [earlier, result] : lifted_)
            if (earlier == start)
                return result;
        lifted_.emplace_back(start, LiftParcel(environment_, start));
        return lifted_.back().second;
    }

    const Environment& environment_;
    AnalysisNotes& notes_;
    std::vector<std::pair<ParcelStart, ParcelResult>> lifted_;
};

std::optional<double> Showalter(const Environment& environment, AnalysisNotes& notes) {
    const double x850 = LogPressureCoordinate(ShowalterPressure);
    const std::optional<double> t850 = environment.t.At(x850);
    const std::optional<double> td850 = environment.td.At(x850);
    const std::optional<double> t500 = environment.t.At(LogPressureCoordinate(ShowalterTop));
    if (!t850 || !td850 || !t500) {
        notes.push_back(
            {NoteReason::NoShowalter,
             "no Showalter index: the sounding lacks 850 hPa, its dew point, or 500 hPa"});
        return std::nullopt;
    }
    const ParcelStart start{ShowalterPressure, *environment.z.At(x850), *t850,
                            std::min(*td850 + ZeroCelsius, *t850)};
    const std::optional<double> parcel = LiftedTemperature(start, ShowalterTop);
    if (!parcel)
        return std::nullopt;
    return *t500 - *parcel;
}

void NoteSuperadiabaticSurfaceLayer(const Sounding& sounding, AnalysisNotes& notes) {
    const double lapse = LapseRate(sounding.levels, 0, 1);
    const double dryAdiabatic = Gravity / DryAirHeatCapacity * 1000.0;
    if (lapse > dryAdiabatic)
        notes.push_back({NoteReason::SuperadiabaticSurfaceLayer,
                         "superadiabatic surface layer: " + std::to_string(lapse) + " K/km",
                         lapse});
}

void Analyse(const Sounding& sounding, SoundingAnalysis& analysis) {
    AnalysisNotes& notes = analysis.notes;
    const SoundingLevel& first = sounding.levels.front();
    analysis.surface = SurfacePoint{first.p, first.z, first.t, first.td};
    if (sounding.levels.size() < 2) {
        notes.push_back(
            {NoteReason::FewerThanTwoLevels, "fewer than two usable levels: nothing to analyse"});
        return;
    }
    NoteSuperadiabaticSurfaceLayer(sounding, notes);
    const Environment environment = EnvironmentOf(sounding);
    ParcelLifter lifter(environment, notes);
    analysis.surfaceBased = lifter.Lift(SurfaceBasedStart(sounding, notes), "surface-based parcel",
                                        NoteSubject::SurfaceBasedParcel);
    analysis.mixedLayer = lifter.Lift(MixedLayerStart(sounding, notes), "mixed-layer parcel",
                                      NoteSubject::MixedLayerParcel);
    analysis.mostUnstable = lifter.Lift(MostUnstableStart(sounding, notes), "most-unstable parcel",
                                        NoteSubject::MostUnstableParcel);
    analysis.showalter = Showalter(environment, notes);
    analysis.tropopauses = FindTropopauses(sounding);
    analysis.maxWinds = FindMaximumWinds(sounding);
    analysis.freezingLevels = FreezingLevels(sounding);
    analysis.wetBulbZero = WetBulbZeroLevels(sounding);
    analysis.indices = ComputeIndices(sounding, environment, notes);
}

} // namespace

SoundingAnalysis AnalyseSounding(const Sounding& sounding) {
    SoundingAnalysis analysis;
    analysis.method = Method;
    analysis.levels = static_cast<int>(sounding.levels.size());
    analysis.notes = sounding.notes;
    if (sounding.levels.empty()) {
        analysis.notes.push_back(
            {NoteReason::NoUsableLevel, "no usable level: nothing to analyse"});
        return analysis;
    }
    try {
        Analyse(sounding, analysis);
    } catch (const std::exception& e) {
        analysis.notes.push_back(
            {NoteReason::AnalysisStopped, std::string("the analysis stopped: ") + e.what()});
    }
    DropNonFiniteValues(analysis);
    return analysis;
}

} // namespace vkt
