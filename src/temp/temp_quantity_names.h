// The Russian names of the quantities that the КН-04 check compares, as the operator
// reads them ("температура" for "t").
#pragma once

#include <string_view>

namespace vkt {

// The quantity itself when it has no name.
std::string_view TempQuantityName(std::string_view quantity);

} // namespace vkt
