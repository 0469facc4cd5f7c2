// The table of a КН-04 message on "Первичный", read as the operator checks it: one row
// per decoded level (the surface, standard surfaces, significant and wind levels,
// tropopause, maximum wind), one per disagreement of the message as a whole (a standard
// surface left out, an uncoded tropopause, the day or hour) and one per group that could
// not be decoded, in message order; each with its part and group as written, what the
// message codes, what the flight has at that level, the differences (coded minus
// flight) and the verdict.
#pragma once

#include "analysis/sounding.h"
#include "commands/flight_temp.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

enum class TempTableColumn {
    Part,
    Group,
    Level,
    Kind,
    CodedZ,
    FlightZ,
    DifferenceZ,
    CodedT,
    FlightT,
    DifferenceT,
    CodedDd,
    FlightDd,
    DifferenceDd,
    CodedWind,
    FlightWind,
    DifferenceWind,
    Verdict,
};
inline constexpr std::size_t TempTableColumns =
    static_cast<std::size_t>(TempTableColumn::Verdict) + 1;

// Agrees, Disagrees and Unchecked are the verdicts of a level; Problem a group that
// could not be decoded.
enum class TempTableRowState { Agrees, Disagrees, Unchecked, Problem };

struct TempTableRow {
    TempTableRowState state = TempTableRowState::Unchecked;
    std::array<std::string, TempTableColumns> cells; // UTF-8, empty where nothing applies
    std::optional<double> p;                         // hPa of the level
    std::optional<double> height; // gpm of the flight at that pressure, for its mark

    const std::string& Cell(TempTableColumn column) const {
        return cells[static_cast<std::size_t>(column)];
    }
    bool operator==(const TempTableRow&) const = default;
};

// The rows of the message in the list-box lines; the heights from the flight's levels.
std::vector<TempTableRow> TempTableRows(const FlightTemp& temp,
                                        const std::vector<std::string>& lines,
                                        const std::optional<Sounding>& flight);

// The column's heading, its two lines split by '\n' ("H, гпм\nКН-04").
std::string_view TempTableHeading(TempTableColumn column);

} // namespace vkt
