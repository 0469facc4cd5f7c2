#include "commands/temp_number_text.h"

#include "store/misc_lib.h"

#include <cmath>

namespace vkt {

std::string TempNumberText(double value) {
    const double tenths = std::round(value * 10) / 10;
    return FloatToStrTrim(0, tenths == std::round(tenths) ? 0 : 1, tenths);
}

} // namespace vkt
