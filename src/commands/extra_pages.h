// The pages added beside the ten of the main window that draw the sounding analysis:
// the aerological diagram (with the hodograph and the indices) and the comparison of
// the primary flight with the secondary. They are not among the ten pages that the
// window's tab list and the CLI's "tabs" name; their tabs are shown by this rule.
#pragma once

#include "analysis/flight_analyses.h"

#include <array>
#include <string_view>
#include <vector>

namespace vkt {

enum class ExtraPage { tsDiagram, tsCompare };

inline constexpr std::array<ExtraPage, 2> AllExtraPages{ExtraPage::tsDiagram, ExtraPage::tsCompare};

// The component name: "tsDiagram", "tsCompare".
std::string_view ExtraPageName(ExtraPage page);

// The diagram is shown when either flight has a sounding (at least one level), the
// comparison when both have one.
bool ExtraPageShown(ExtraPage page, const FlightAnalyses& analyses);
std::vector<ExtraPage> ShownExtraPages(const FlightAnalyses& analyses); // in page order

} // namespace vkt
