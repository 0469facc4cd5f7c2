// Why the analysis left a value out, or what it left out of a sounding: a typed reason
// that each front end words in its own language (the window and the report in Russian),
// with the English text that the command line's JSON writes under "notes".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vkt {

enum class NoteReason : std::uint8_t {
    // the sounding (value: how many levels)
    LevelsUnusable,
    LevelsRepeatingPressure,
    LevelsHeightNotRising,
    AscentEnds, // value: the record (from 1) where the pressure rises again
    NoUsableLevel,
    FewerThanTwoLevels,
    SuperadiabaticSurfaceLayer, // value: the lapse rate, K/km
    AnalysisStopped,
    ValuesNotFinite, // value: how many
    // a parcel (its subject)
    NoDewPointAtFirstLevel,
    FirstLevelAbove100hPa,
    MixedLayerNotSpanned,
    NoDewPointInLowest300hPa,
    NoLcl,
    EndsBelowLcl,
    NoLfc,
    WarmerAtTop,
    StartsAbove500hPa,
    DoesNotReach500hPa,
    NoParcelStart, // the parcel chosen on the diagram; value: its pressure, hPa
    // the indices (value: the pressure, hPa, where one is named)
    NoShowalter,
    LevelNotSpanned,
    NoDewPointAtLevel,
    NoWindForSweat,
    NoPrecipitableWater,
    NoBulkShear,
    // the comparison of the two flights
    NothingToCompare,
    NoCommonHeights,
    ComparisonStopped,
};

// Whom a note is about: the sounding as a whole or one of its parcels.
enum class NoteSubject : std::uint8_t {
    Sounding,
    SurfaceBasedParcel,
    MixedLayerParcel,
    MostUnstableParcel,
};

struct AnalysisNote {
    NoteReason reason;
    std::string text; // English, the CLI's
    double value = 0;
    NoteSubject subject = NoteSubject::Sounding;

    bool operator==(const AnalysisNote&) const = default;
};

using AnalysisNotes = std::vector<AnalysisNote>;

} // namespace vkt
