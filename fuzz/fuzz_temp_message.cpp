// The КН-04 message decoder and its check: any text decodes without throwing, every
// problem and every mismatch names a group that is in the text.
#include "support/tolerated.h"
#include "temp/temp_check.h"
#include "temp/temp_decoder.h"

#include <algorithm>
#include <string_view>

namespace {

vkt::Sounding FuzzFlight() {
    vkt::Sounding flight;
    const double levels[][6] = {{1005, 110, 10.4, 80, 180, 3},    {850, 1470, 0.6, 60, 220, 10},
                                {500, 5470, -23.9, 40, 250, 22},  {220, 11230, -57.3, 20, 265, 48},
                                {100, 16250, -58.5, 10, 280, 25}, {10, 31080, -46.5, 1, 110, 12}};
    for (const auto& l : levels)
        flight.levels.push_back({l[0], l[1], l[2], l[2] - 5, l[3], l[4], l[5]});
    return flight;
}

bool InText(const vkt::GroupPlace& place, std::size_t lines) {
    return place.line >= 0 && static_cast<std::size_t>(place.line) < lines && place.column >= 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const vkt::Sounding flight = FuzzFlight();
    static const vkt::SoundingAnalysis analysis = [] {
        vkt::SoundingAnalysis a;
        a.tropopauses.push_back({220, 11230, -57.3});
        a.maxWinds.push_back({220, 11230, 48, 265});
        return a;
    }();
    const vkt::TempMessage message = vkt::DecodeTempMessage(text);
    const std::size_t lines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const vkt::TempProblem& problem : message.problems)
        vkt::fuzz::Require(InText(problem.place, lines) && text.find(problem.text) != text.npos);
    const auto checked =
        vkt::CheckTempMessage(message, {&flight, &analysis, "20081231-0630.TAE03", {}});
    for (const vkt::TempMismatch& mismatch : checked.mismatches)
        vkt::fuzz::Require(InText(mismatch.place, lines));
    for (const vkt::TempCheckRow& row : checked.rows)
        vkt::fuzz::Require(InText(row.place, lines));
    return 0;
}
