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
    bool heading = false; // a group title ("Приземная частица"), no values
};

// The rows for one or two analyses; secondary may be null.
std::vector<IndexRow> IndexRows(const SoundingAnalysis& primary, const SoundingAnalysis* secondary);

// The heads of the value columns for the flights whose analyses the rows show:
// "Первичный", then "Вторичный"; a flight with only a secondary fills the first value
// column, headed "Вторичный". Empty when neither flight is shown.
std::vector<std::string> IndexValueHeads(bool primaryShown, bool secondaryShown);

// Tab-separated text with units: a header line, then one line per row.
std::string IndexRowsText(const std::vector<IndexRow>& rows, bool withSecondary);

} // namespace vkt
