// What the page "Первичный" marks on the lines of a КН-04 message: each line that holds
// a disagreement with the flight or a group that could not be decoded, with one note per
// entry for its tooltip and the height of the level it names; and the summary line above
// the list ("КН-04: 2 расхождения").
#pragma once

#include "analysis/sounding.h"
#include "commands/flight_temp.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vkt {

struct TempLineMark {
    std::size_t line = 0;  // in the list box
    bool mismatch = false; // a disagreement; else only undecodable groups
    std::vector<std::string> notes; // "500 гПа, температура: в КН-04 22.8, в выпуске -22.9"
    std::optional<double> height; // gpm of the first level the line's entries name
    std::optional<double> p;      // hPa of that level
};

// By line; the height from the flight's levels at the entry's pressure.
std::vector<TempLineMark> TempLineMarks(const FlightTemp& temp,
                                        const std::optional<Sounding>& flight);

std::string TempSummary(const FlightTemp& temp);

} // namespace vkt
