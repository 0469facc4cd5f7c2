// The names the chart series are found by: the component name of a design-time series,
// the title of a run-time series, and tlmT1, tlmU1, tlmT2, tlmU2 for the four telemetry
// point series whose titles repeat T1, U1, T2, U2. A SeriesName is made from one of
// these names at compile time only, so a misspelt series (Series("rawTHH")) does not
// compile; it holds the name's place in the catalogue and is resolved without a search.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vkt {

// The design-time series chart by chart in drawing order, then the run-time series in
// the order they are attached to their charts: the catalogue's order.
inline constexpr std::size_t DesignTimeSeriesCount = 22;
inline constexpr std::array<std::string_view, 55> SeriesNames{
    // design-time
    "rawTH", "rawTHsig1", "rawTHsig2", "rawTHtrop", "rawUH", "dTH", "dUH", "rawDH", "rawVH", "dDH",
    "dVH", "dVxy", "dfx", "dfy", "SRSeries", "AzSeries", "ElSeries", "ZSeries", "XYSeries2",
    "VAscSeries", "p3D", "p3D2",
    // run-time
    "T1", "Ts1", "U1", "Us1", "D1", "Ds1", "V1", "Vs1", "tlmT1", "tlmU1", "XY", "rT1", "rU1", "rD1",
    "rZ1", "rA1", "rE1", "rXY1", "rVa1", "Tr", "Tt1", "Tu", "Tt2", "tlmT2", "tlmU2", "T2", "U2",
    "D2", "V2", "Z2", "R2", "A2", "E2"};

class SeriesName {
public:
    // Fails to compile for a name that is not in SeriesNames.
    consteval SeriesName(const char* name) : index_(IndexOf(name)) {}

    constexpr std::size_t Index() const { return index_; }
    constexpr std::string_view Text() const { return SeriesNames[index_]; }
    constexpr bool IsDesignTime() const { return index_ < DesignTimeSeriesCount; }
    constexpr bool operator==(const SeriesName&) const = default;

private:
    static consteval std::size_t IndexOf(std::string_view name) {
        for (std::size_t i = 0; i < SeriesNames.size(); ++i)
            if (SeriesNames[i] == name)
                return i;
        throw "not the name of a chart series"; // makes the call no constant expression
    }

    std::size_t index_;
};

} // namespace vkt
