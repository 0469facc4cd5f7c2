// The lines above the comparison page's strips: what the differences are («вторичный −
// первичный»), which two flights they compare, and a warning when the flights were
// launched on different days (a secondary flight stays loaded when another primary is
// opened, so a comparison of flights days apart is easy to miss).
#pragma once

#include <string>
#include <vector>

namespace vkt {

std::vector<std::string> ComparisonCaption(const std::string& primaryFileName,
                                           const std::string& secondaryFileName);

} // namespace vkt
