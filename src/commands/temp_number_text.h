// A value of the КН-04 check as the operator reads it: to a tenth, without ".0" for
// whole values ("-8.1", "2960").
#pragma once

#include <string>

namespace vkt {

std::string TempNumberText(double value);

} // namespace vkt
