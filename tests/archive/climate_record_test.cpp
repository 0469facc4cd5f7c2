#include "archive/climate_record.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

FlightClimate FullClimate() {
    FlightClimate climate;
    climate.surfaces[0] = SurfaceValues{112, 15.3, 10.1, 71.5, -2.3, 0.1, 2.3};
    climate.surfaces[4] =
        SurfaceValues{5570, -21.7, std::nullopt, 40, std::nullopt, std::nullopt, std::nullopt};
    climate.surfaces[15] = SurfaceValues{31020, -44.9, -80.2, 3, 12.5, -7.25, 14.4};
    climate.maxWindPressure = 231.4;
    climate.tempMismatches = 3;
    return climate;
}

TEST(ClimateRecord, ReadsBackWhatWasWritten) {
    for (const FlightClimate& climate : {FullClimate(), FlightClimate{}}) {
        const auto decoded = DecodeFlightClimate(EncodeFlightClimate(climate));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, climate);
    }
    FlightClimate agreeing;
    agreeing.tempMismatches = 0;
    EXPECT_EQ(DecodeFlightClimate(EncodeFlightClimate(agreeing))->tempMismatches, 0)
        << "a message that agrees is not a flight without one";
}

TEST(ClimateRecord, RefusesADamagedRecordWhole) {
    const std::string good = EncodeFlightClimate(FullClimate());
    const auto damaged = [&good](std::string_view what, std::string_view by) {
        std::string record = good;
        record.replace(record.find(what), what.size(), by);
        return record;
    };
    const std::string records[] = {
        good.substr(0, good.size() - 1),   // the last field's end cut off
        good.substr(0, good.size() / 2),   // cut in the middle
        good + "1;",                       // a field too many
        damaged("15.3;", "15,3;"),         // a number with a comma
        damaged("5570;", "5570x;"),        // a letter after a number
        damaged("31020;", "inf;"),         // not finite
        damaged("112;", ";"),              // a surface with a temperature but no height
        damaged("2.3;;", "2.3;1;"),        // a missing surface with a value
        damaged("231.4;3;", "231.4;-1;"),  // a negative count
        damaged("231.4;3;", "231.4;2.5;"), // a fraction of a count
        std::string(),
    };
    for (const std::string& record : records)
        EXPECT_FALSE(DecodeFlightClimate(record)) << record;
}

} // namespace
} // namespace vkt
