#include "store/launch_time.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

namespace chr = std::chrono;

struct NameCase {
    const char* name;
    const char* launch; // "" when the name gives none
};

class LaunchTimeOfFlightTest : public testing::TestWithParam<NameCase> {};

TEST_P(LaunchTimeOfFlightTest, ReadsTheDateAndTimeOfTheName) {
    const auto launch = LaunchTimeOfFlight(GetParam().name);
    EXPECT_EQ(launch ? UtcTimeText(*launch) : "", GetParam().launch);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LaunchTimeOfFlightTest,
    testing::Values(NameCase{"20081231-0630.TAE03", "2008-12-31T06:30:00Z"},
                    NameCase{"/data/ARCH/20240229-2359.prof.1", "2024-02-29T23:59:00Z"},
                    NameCase{"1.2.2009-1130.TAE3", "2009-02-01T11:30:00Z"},
                    NameCase{"1.2.2009-x.TAE3", ""},     // a dotted date without a time
                    NameCase{"20081231-2460.TAE03", ""}, // no such minute
                    NameCase{"20230229-0000.TAE03", ""}, // no such day
                    NameCase{"20081231.TAE03", ""},      // no "-"
                    NameCase{"A0011231.EDT", ""}));

TEST(UtcTimeText, FractionsOfASecondAreWrittenWithoutTrailingZeros) {
    const chr::sys_time<chr::milliseconds> midnight = chr::sys_days{chr::year(2008) / 12 / 31};
    EXPECT_EQ(UtcTimeText(midnight + chr::milliseconds(500)), "2008-12-31T00:00:00.5Z");
    EXPECT_EQ(UtcTimeText(midnight + chr::milliseconds(86'399'250)), "2008-12-31T23:59:59.25Z");
    EXPECT_EQ(UtcTimeText(midnight + chr::hours(24)), "2009-01-01T00:00:00Z");
}

} // namespace
} // namespace vkt
