#include "export/polyline.h"

#include <gtest/gtest.h>

#include <limits>

namespace vkt {
namespace {

TEST(EncodePolylineValue, EncodesSignedUnitsOfAHundredThousandthDegree) {
    struct Case {
        double degrees;
        const char* encoded;
    };
    for (const Case c : {Case{0.0, "?"}, Case{0.00002, "C"}, Case{-0.00002, "B"},
                         // Differences that round to zero are zero.
                         Case{-0.000004, "?"}, Case{0.000004, "?"},
                         // Exact halves go to the even unit.
                         Case{0.000005, "?"}, Case{0.000015, "C"}, Case{-0.000025, "B"},
                         Case{38.5, "_p~iF"}, Case{-120.2, "~ps|U"}, Case{-179.98321, "`~oia@"},
                         Case{90.0, "_cidP"}, Case{180.0, "_gsia@"}}) {
        EXPECT_EQ(EncodePolylineValue(c.degrees), c.encoded) << c.degrees;
    }
}

TEST(EncodePolylineValue, CharactersArePrintable) {
    for (double degrees = -200.0; degrees <= 200.0; degrees += 0.123457) {
        for (const char c : EncodePolylineValue(degrees))
            ASSERT_TRUE(c >= 63 && c <= 126) << degrees;
    }
}

TEST(EncodePolylineValue, ValueBeyondThirtyTwoBitUnitsIsRefused) {
    EXPECT_EQ(EncodePolylineValue(21474.83647), "}~~~~~B");
    for (const double degrees :
         {21474.83648, -21474.83649, 1e300, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity()})
        EXPECT_THROW(EncodePolylineValue(degrees), std::out_of_range) << degrees;
}

TEST(EncodePolyline, PublishedTestPointsGiveThePublishedString) {
    const TrajectoryPoint points[] = {{38.5, -120.2, 0}, {40.7, -120.95, 1}, {43.252, -126.453, 2}};
    EXPECT_EQ(EncodePolyline(points), "_p~iF~ps|U_ulLnnqC_mqNvxq`@");
}

TEST(EncodePolyline, DifferencesAreTakenBeforeRounding) {
    // 0.000004 and 0.000008 round to 0 and 1 units: the second difference is 0.000004
    // (0 units), not 1 - 0 = 1 unit.
    const TrajectoryPoint points[] = {{0.000004, 0, 0}, {0.000008, 0, 0}};
    EXPECT_EQ(EncodePolyline(points), "????");
}

TEST(EncodePolyline, StationAloneIsTwoValues) {
    const TrajectoryPoint station[] = {{55.75, 37.61667, 0.187}};
    EXPECT_EQ(EncodePolyline(station), EncodePolylineValue(55.75) + EncodePolylineValue(37.61667));
    EXPECT_EQ(EncodePolyline({}), "");
}

} // namespace
} // namespace vkt
