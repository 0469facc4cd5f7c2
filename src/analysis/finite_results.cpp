#include "analysis/finite_results.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vkt {

namespace {

constexpr const char* NotFiniteNote = " not finite: left out";

class FiniteGuard {
public:
    void Check(std::optional<double>& value) {
        if (value && !std::isfinite(*value)) {
            value.reset();
            ++dropped_;
        }
    }
    bool Finite(double value) {
        if (std::isfinite(value))
            return true;
        ++dropped_;
        return false;
    }
    bool Finite(const LevelPoint& point) {
        return Finite(point.p) & Finite(point.z) & Finite(point.t);
    }
    void Check(std::optional<LevelPoint>& point) {
        if (point && !Finite(*point))
            point.reset();
    }
    template <class Item, class Test> void Keep(std::vector<Item>& items, Test test) {
        std::erase_if(items, [&](const Item& item) { return !test(item); });
    }
    void Check(ParcelResult& parcel) {
        Check(parcel.lcl);
        Check(parcel.lfc);
        Check(parcel.el);
        Check(parcel.cape);
        Check(parcel.cin);
        Check(parcel.liftedIndex);
        Keep(parcel.path, [&](const std::pair<double, double>& point) {
            return Finite(point.first) & Finite(point.second);
        });
    }
    void Check(DifferenceStatistics& statistics) {
        Check(statistics.mean);
        Check(statistics.std);
    }
    void Check(LayerStatistics& layer) {
        Check(layer.dT);
        Check(layer.dRH);
        Check(layer.dSpeed);
        Check(layer.dDir);
    }
    int Dropped() const { return dropped_; }
    void Report(AnalysisNotes& notes) const {
        if (dropped_ > 0)
            notes.push_back({NoteReason::ValuesNotFinite,
                             std::to_string(dropped_) + " value(s)" + NotFiniteNote,
                             static_cast<double>(dropped_)});
    }

private:
    int dropped_ = 0;
};

void Guard(SoundingAnalysis& analysis, FiniteGuard& guard) {
    if (analysis.surface) {
        SurfacePoint& s = analysis.surface.value();
        guard.Check(s.td);
        if (!(guard.Finite(s.p) & guard.Finite(s.z) & guard.Finite(s.t)))
            analysis.surface.reset();
    }
    guard.Check(analysis.surfaceBased);
    guard.Check(analysis.mixedLayer);
    guard.Check(analysis.mostUnstable);
    guard.Check(analysis.showalter);
    guard.Keep(analysis.tropopauses, [&](const LevelPoint& point) { return guard.Finite(point); });
    guard.Keep(analysis.maxWinds, [&](const MaxWind& wind) {
        return guard.Finite(wind.p) & guard.Finite(wind.z) & guard.Finite(wind.speed) &
               guard.Finite(wind.dir);
    });
    guard.Keep(analysis.freezingLevels, [&](double z) { return guard.Finite(z); });
    guard.Keep(analysis.wetBulbZero, [&](double z) { return guard.Finite(z); });
    Indices& i = analysis.indices;
    for (std::optional<double>* value : {&i.k, &i.verticalTotals, &i.crossTotals, &i.totalTotals,
                                         &i.sweat, &i.precipitableWater, &i.bulkShear06})
        guard.Check(*value);
}

void Guard(FlightComparison& comparison, FiniteGuard& guard) {
    for (LayerStatistics& layer : comparison.heightLayers)
        guard.Check(layer);
    for (LayerStatistics& layer : comparison.pressureLayers)
        guard.Check(layer);
    for (LevelDifference& pair : comparison.pairs)
        for (std::optional<double>* value : {&pair.dT, &pair.dRH, &pair.dSpeed, &pair.dDir})
            guard.Check(*value);
}

template <class Results> void DropAndNote(Results& results) {
    FiniteGuard guard;
    Guard(results, guard);
    guard.Report(results.notes);
}

// A copy goes through the guard, so that the values looked at are the ones it drops.
template <class Results> bool NothingToDrop(const Results& results) {
    Results copy = results;
    FiniteGuard guard;
    Guard(copy, guard);
    return guard.Dropped() == 0;
}

} // namespace

void DropNonFiniteValues(SoundingAnalysis& analysis) {
    DropAndNote(analysis);
}

void DropNonFiniteValues(FlightComparison& comparison) {
    DropAndNote(comparison);
}

bool AllFinite(const SoundingAnalysis& analysis) {
    return NothingToDrop(analysis);
}

bool AllFinite(const FlightComparison& comparison) {
    return NothingToDrop(comparison);
}

bool GuardDroppedValues(const AnalysisNotes& notes) {
    return std::any_of(notes.begin(), notes.end(), [](const AnalysisNote& note) {
        return note.reason == NoteReason::ValuesNotFinite;
    });
}

} // namespace vkt
