// A flight of known processed levels and its КН-04 message built group by group from
// those levels, for the decoder's and the check's tests.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "temp/temp_check.h"

#include <optional>
#include <string>
#include <vector>

namespace vkt::test {

// 20081231-0630: surface 1005 hPa, the standard surfaces 1000 to 10 hPa (925 hPa
// only between two levels), significant levels in between, a tropopause at 220 hPa and
// the maximum wind at 200 hPa.
constexpr const char* TestFlightName = "20081231-0630.TAE03";
Sounding TestFlight();
SoundingAnalysis TestAnalysis(); // the tropopause and the maximum wind of TestFlight

std::string TemperatureGroup(double t, std::optional<double> dd);
std::string WindGroup(std::optional<double> dir, std::optional<double> speed, bool knots);

struct MessagePart {
    char part;
    std::vector<std::string> groups; // the identifier first, without the "="
};

struct TestMessage {
    std::string header = "КН-04 ТЕСТ 0630";
    std::vector<MessagePart> parts;
    MessagePart& Part(char part);
    // The index of the first group of the part from the fourth on that starts with the
    // text; -1 when none.
    int Find(char part, const std::string& start);
    std::string Text() const; // six groups a line, each part closed by "="
};

TestMessage BuildTestMessage(const Sounding& flight, bool knots = false);

// The mismatches one a line (part, group, quantity, pressure, coded and flight values),
// for the failure text of a test.
std::string Describe(const std::vector<TempMismatch>& mismatches);

} // namespace vkt::test
