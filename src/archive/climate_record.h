// A flight's climate values as one line of text for the scan cache: the seven values of
// each standard surface in StandardPressures' order, then the strongest maximum wind's
// pressure and the КН-04 disagreements, each field ended by ';', numbers in their
// shortest round-trip form, an empty field for a missing value. Decoding checks every
// field (a surface has its height and temperature or nothing), so a damaged record is
// refused, never half taken.
#pragma once

#include "archive/flight_climate.h"

#include <optional>
#include <string>
#include <string_view>

namespace vkt {

std::string EncodeFlightClimate(const FlightClimate& climate);
std::optional<FlightClimate> DecodeFlightClimate(std::string_view record);

} // namespace vkt
