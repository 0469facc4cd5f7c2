// The КН-04 messages of the flights as the session decodes and checks them.
#include "flight_session.h"

namespace vkt {
namespace {

class TempSession : public FlightSession {};

TEST_F(TempSession, PrimaryMessageIsDecodedAndAgreesWithItsFlight) {
    LoadPrimary("temp/20081231-0630.TAE03", 2);
    const auto& temp = session_->PrimaryTemp();
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->message.parts.size(), 2u);
    EXPECT_TRUE(temp->message.problems.empty());
    EXPECT_TRUE(temp->mismatches.empty());
    // The message follows the 14 lines of the level file in lbPrim.
    EXPECT_EQ(temp->firstLine, 14u);
    EXPECT_EQ(session_->PrimaryLines()[temp->firstLine], "ТЕЛЕГРАММА КН-04");
    EXPECT_FALSE(session_->SecondaryTemp());
}

TEST_F(TempSession, SecondaryMessageIsCheckedAgainstTheSecondaryFlightUntilCleared) {
    LoadPrimary("temp/20081231-0630.TAE03", 2);
    port_.Answer(Flight("temp/20081230-0630.TAE03"), 2);
    session_->idSecondaryClick();
    const auto& temp = session_->SecondaryTemp();
    ASSERT_TRUE(temp);
    ASSERT_EQ(temp->mismatches.size(), 1u);
    const TempMismatch& sign = temp->mismatches[0];
    EXPECT_EQ(sign.quantity, "t");
    EXPECT_EQ(sign.p, 700);
    EXPECT_EQ(session_->SecondaryLines()[temp->firstLine + sign.place.line].substr(
                  static_cast<std::size_t>(sign.place.column), 5),
              "08259");
    EXPECT_TRUE(session_->PrimaryTemp()->mismatches.empty());

    session_->idClearSecondaryClick();
    EXPECT_FALSE(session_->SecondaryTemp());
    EXPECT_TRUE(session_->PrimaryTemp());
}

TEST_F(TempSession, FlightWithoutMessageHasNone) {
    LoadPrimary("temp/20081231-0630.TAE03", 2);
    ASSERT_TRUE(session_->PrimaryTemp());
    LoadPrimary("marl/20090101-0630.TAE03", 2);
    EXPECT_FALSE(session_->PrimaryTemp());
}

} // namespace
} // namespace vkt
