// The level marks of a flight's level table (TAE): a word of letters at the end of a
// level line, after the numbers, names what the ground system found at that level:
// «М» a maximum wind, «Т» or «ТР» a tropopause (Latin look-alikes and lower case too).
#pragma once

#include "temp/temp_check.h"

#include <span>
#include <string>
#include <vector>

namespace vkt {

// The lines of the table's text (UTF-8): the levels follow the first line holding "TD";
// a level line gives its pressure as the third number (after the line number and the
// height). Lines without a mark or a pressure give nothing.
std::vector<FlightLevelMark> FlightLevelMarks(std::span<const std::string> lines);

} // namespace vkt
