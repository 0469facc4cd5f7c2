// A WMO BUFR TEMP message (the sequences 3 09 052 and its kin: the station's own
// message, or a neighbour's received from the network): the launch site, the launch
// time and the levels of its vertical sounding. This is the one reader that decodes with
// ecCodes.
#pragma once

#include "store/operator_port.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace vkt {

struct BufrTempLevel {
    double p = 0;                // hPa
    std::optional<double> z;     // gpm
    std::optional<double> t;     // °C
    std::optional<double> td;    // °C
    std::optional<double> dir;   // degrees, where the wind blows from
    std::optional<double> speed; // m/s
};

struct BufrTemp {
    std::optional<int> wmoIndex; // block number and station number, IIiii
    std::optional<std::chrono::sys_seconds> launch;
    std::optional<double> latitude, longitude; // degrees
    std::optional<double> heightMetres;        // of the station ground above sea level
    std::optional<int> radiosondeType;         // code table 0 02 011
    std::vector<BufrTempLevel> levels;         // in the message's order, with a pressure
};

// The first BUFR message of the file; a file may hold bytes before it (a bulletin
// heading). A file without a whole message (its sections add up to its length, the
// library has its master tables), a message of more than one subset, a message that does
// not decode and a message without levels of pressure and temperature give a message
// naming the file and its fault, and no value. Throws InOutError when the file cannot be opened.
std::optional<BufrTemp> ReadBufrTemp(OperatorPort& port, const std::filesystem::path& file);

} // namespace vkt
