#include "temp/temp_check.h"

#include "temp/flight_values.h"
#include "temp/temp_decoder.h"
#include "temp_test_flight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vkt {
namespace {

using test::TestMessage;

class TempCheck : public ::testing::Test {
protected:
    std::vector<TempMismatch> Check(const TestMessage& message) {
        const TempMessage decoded = DecodeTempMessage(message.Text());
        EXPECT_TRUE(decoded.problems.empty());
        return CheckTempMessage(decoded, {&flight_, &analysis_, test::TestFlightName, {}})
            .mismatches;
    }

    Sounding flight_ = test::TestFlight();
    SoundingAnalysis analysis_ = test::TestAnalysis();
};

TEST_F(TempCheck, CorrectMessageAgreesInMetresPerSecondAndInKnots) {
    for (bool knots : {false, true}) {
        SCOPED_TRACE(knots ? "knots" : "m/s");
        const auto mismatches = Check(test::BuildTestMessage(flight_, knots));
        EXPECT_TRUE(mismatches.empty()) << test::Describe(mismatches);
    }
}

TEST_F(TempCheck, StandardSurfaceBetweenLevelsIsInterpolatedInLnP) {
    const auto values = FlightValuesAt(flight_, 925);
    ASSERT_TRUE(values);
    EXPECT_NEAR(values->z, 825.0, 0.01);
    EXPECT_NEAR(values->t, 4.94, 0.005);
    EXPECT_NEAR(*values->rh, 72.70, 0.005);
    EXPECT_FALSE(FlightValuesAt(flight_, 1010));
    EXPECT_FALSE(FlightValuesAt(flight_, 5));
    EXPECT_EQ(FlightValuesAt(flight_, 500)->z, 5620);
}

struct PlantedError {
    const char* name;
    std::function<void(TestMessage&)> plant;
    char part;
    const char* quantity;
    std::optional<double> p;
};

void Replace(TestMessage& m, char part, const std::string& start, int offset,
             const std::string& group) {
    const int at = m.Find(part, start);
    ASSERT_GE(at, 0) << start;
    m.Part(part).groups[static_cast<std::size_t>(at + offset)] = group;
}

// The TTTaDD group of a level with its temperature's sign turned.
void TurnSign(TestMessage& m, char part, const std::string& start) {
    const int at = m.Find(part, start);
    ASSERT_GE(at, 0);
    std::string& group = m.Part(part).groups[static_cast<std::size_t>(at + 1)];
    group[2] = static_cast<char>(group[2] == '9' ? '8' : group[2] + 1);
}

TEST_F(TempCheck, EachPlantedErrorIsFoundExactlyOnce) {
    const PlantedError errors[] = {
        {"sign of the 500 hPa temperature", [](TestMessage& m) { TurnSign(m, 'A', "50"); }, 'A',
         "t", 500},
        {"sign of a significant level", [](TestMessage& m) { TurnSign(m, 'B', "33780"); }, 'B', "t",
         780},
        {"500 hPa height 100 m off", [](TestMessage& m) { Replace(m, 'A', "50", 0, "50572"); }, 'A',
         "z", 500},
        {"850 hPa height in decametres", [](TestMessage& m) { Replace(m, 'A', "85", 0, "85150"); },
         'A', "z", 850},
        {"dropped 400 hPa surface",
         [](TestMessage& m) {
             auto& g = m.Part('A').groups;
             const auto at = g.begin() + m.Find('A', "40");
             g.erase(at, at + 3);
         },
         'A', "surface", 400},
        {"dropped 30 hPa surface",
         [](TestMessage& m) {
             auto& g = m.Part('C').groups;
             const auto at = g.begin() + m.Find('C', "30");
             g.erase(at, at + 3);
         },
         'C', "surface", 30},
        {"wrong tropopause", [](TestMessage& m) { Replace(m, 'A', "88", 0, "88250"); }, 'A', "p",
         250},
        {"tropopause left out",
         [](TestMessage& m) {
             auto& g = m.Part('A').groups;
             const auto at = g.begin() + m.Find('A', "88");
             g.erase(at + 1, at + 3);
             *at = "88999";
         },
         'A', "tropopause", 220},
        {"wrong maximum wind", [](TestMessage& m) { Replace(m, 'A', "77", 0, "77150"); }, 'A', "p",
         150},
        {"maximum-wind direction", [](TestMessage& m) { Replace(m, 'A', "77", 1, "29052"); }, 'A',
         "dir", 200},
        {"surface pressure", [](TestMessage& m) { Replace(m, 'A', "99", 0, "99009"); }, 'A', "p",
         1009},
        {"dew-point depression at 700 hPa",
         [](TestMessage& m) { Replace(m, 'A', "70", 1, "08160"); }, 'A', "dd", 700},
        {"wind speed at 300 hPa", [](TestMessage& m) { Replace(m, 'A', "30", 2, "26038"); }, 'A',
         "speed", 300},
        {"wind of a wind level",
         [](TestMessage& m) {
             auto& g = m.Part('B').groups;
             const auto wind = std::find(g.begin(), g.end(), "21212");
             *(std::find(wind, g.end(), "22900") + 1) = "25009";
         },
         'B', "dir", 900},
        {"day", [](TestMessage& m) { m.Part('C').groups[1] = "30061"; }, 'C', "day", std::nullopt},
        {"hour", [](TestMessage& m) { m.Part('B').groups[1] = "31128"; }, 'B', "hour",
         std::nullopt},
    };
    for (const PlantedError& error : errors) {
        SCOPED_TRACE(error.name);
        TestMessage message = test::BuildTestMessage(flight_);
        error.plant(message);
        const auto mismatches = Check(message);
        ASSERT_EQ(mismatches.size(), 1u) << test::Describe(mismatches);
        EXPECT_EQ(mismatches[0].place.part, error.part);
        EXPECT_EQ(mismatches[0].quantity, error.quantity);
        EXPECT_EQ(mismatches[0].p, error.p);
    }
}

TEST_F(TempCheck, MismatchCarriesTheCodedAndTheFlightValue) {
    TestMessage message = test::BuildTestMessage(flight_);
    Replace(message, 'A', "50", 0, "50572");
    const auto mismatches = Check(message);
    ASSERT_EQ(mismatches.size(), 1u);
    EXPECT_EQ(mismatches[0].coded, 5720);
    EXPECT_EQ(mismatches[0].flight, 5620);
    EXPECT_EQ(mismatches[0].difference, 100);
    EXPECT_EQ(mismatches[0].place.position, message.Find('A', "50") + 1);
}

TEST_F(TempCheck, WithoutAnalysisOrLevelsOnlyTheTimeIsChecked) {
    TestMessage message = test::BuildTestMessage(flight_);
    Replace(message, 'A', "88", 0, "88250");
    message.Part('A').groups[1] = "30061";
    const TempMessage decoded = DecodeTempMessage(message.Text());
    EXPECT_EQ(
        CheckTempMessage(decoded, {&flight_, nullptr, test::TestFlightName, {}}).mismatches.size(),
        1u);
    EXPECT_EQ(
        CheckTempMessage(decoded, {nullptr, nullptr, test::TestFlightName, {}}).mismatches.size(),
        1u);
    EXPECT_TRUE(
        CheckTempMessage(decoded, {nullptr, nullptr, "NONAME.TAE03", {}}).mismatches.empty());
}

TEST_F(TempCheck, LaunchJustBeforeMidnightBelongsToTheNextDay) {
    TestMessage message = test::BuildTestMessage(flight_);
    message.Part('A').groups[1] = "01001";
    const TempMessage decoded = DecodeTempMessage(message.Text());
    const auto mismatches =
        CheckTempMessage(decoded, {nullptr, nullptr, "20081231-2320.TAE03", {}}).mismatches;
    // Parts B, C and D keep the day and hour of 06 UTC on the 31st, A and B their
    // launch at 06:15.
    const auto count = [&](const std::string& quantity) {
        return std::count_if(mismatches.begin(), mismatches.end(),
                             [&](const TempMismatch& m) { return m.quantity == quantity; });
    };
    EXPECT_EQ(mismatches.size(), 5u);
    EXPECT_EQ(count("hour"), 3);
    EXPECT_EQ(count("launchTime"), 2);
}

} // namespace
} // namespace vkt
