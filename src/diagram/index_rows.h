// The rows of the diagram's index panel and of the report's first page: every value of
// the analysis of the primary flight (and of the secondary beside it), formatted with its
// unit. A value that could not be computed reads "—" and carries the analysis's note
// about it.
#pragma once

#include "analysis/sounding_analysis.h"

#include <string>
#include <vector>

namespace vkt {

inline constexpr std::string_view MissingValue = "—";

struct IndexCell {
    std::string text; // the value, or MissingValue
    std::string note; // why the value is missing; empty when it is there
};

struct IndexRow {
    std::string quantity; // "CAPE (приземная частица)"
    std::string unit;     // "Дж/кг"
    IndexCell primary;
    IndexCell secondary;  // empty text when no secondary analysis is given
    IndexCell chosen;     // the chosen parcel's, on the surface-based parcel's rows only
    bool heading = false; // a group title ("Приземная частица"), no values
};

// The rows for one or two analyses; secondary may be null. A parcel the operator chose
// (may be null) fills the column beside them on the rows of the surface-based parcel,
// a parcel lifted from its own first level as that one is.
std::vector<IndexRow> IndexRows(const SoundingAnalysis& primary, const SoundingAnalysis* secondary,
                                const ParcelResult* chosen = nullptr);

// The heads of the value columns for the flights whose analyses the rows show:
// "Первичный", then "Вторичный"; a flight with only a secondary fills the first value
// column, headed "Вторичный". Empty when neither flight is shown.
std::vector<std::string> IndexValueHeads(bool primaryShown, bool secondaryShown);

// Tab-separated text with units: a header line with the value columns' heads
// (IndexValueHeads), then one line per row; the chosen parcel's column last when asked
// for.
std::string IndexRowsText(const std::vector<IndexRow>& rows,
                          const std::vector<std::string>& valueHeads, bool withChosen = false);

} // namespace vkt
