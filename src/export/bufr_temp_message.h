// One flight as a WMO BUFR edition 4 message of the TEMP high-resolution sequence
// 3 09 052: the launch site (WMO block and station number, radiosonde type, position and
// height), the launch time, and for every level its time since launch, significance
// (flag table 0 08 042), pressure, geopotential height, displacement from the launch
// site, temperature, dew point and wind. This is the one place that encodes with ecCodes.
#pragma once

#include "export/exchange_flight.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vkt {

inline constexpr std::string_view BufrTempExtension = ".bufr";

// A failure of ecCodes while encoding, with its own description, or a flight the message
// cannot hold (no levels).
class BufrEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message's bytes. Values the flight lacks are coded as missing; a time since launch
// or a height beyond what its element can code is missing too.
std::string BufrTempBytes(const ExchangeFlight& flight);

// Writes the message to the file the operator chose, replacing an earlier one only once
// the whole message is written. Throws DocumentWriteError (step Compose when the message
// could not be encoded; the file is then untouched).
void WriteBufrTemp(const std::filesystem::path& document, const ExchangeFlight& flight);

} // namespace vkt
