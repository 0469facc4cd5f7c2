#include "commands/chart_footer.h"

#include "flight_session.h"

#include <fstream>

namespace vkt {
namespace {

class ChartFooterTest : public FlightSession {
protected:
    std::string Footer() const {
        return ChartFooter(session_->Store(), session_->Enabled(MenuItem::idClearSecondary));
    }
};

TEST_F(ChartFooterTest, NamesNothingBeforeAPrimaryFlight) {
    EXPECT_EQ(Footer(), "");
}

TEST_F(ChartFooterTest, NamesThePrimaryFlightAndTheStationOfItsInfoFile) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    EXPECT_EQ(Footer(), "20081231-0630.TAE03  ·  станция 27612 (55.7500°, 37.6167°)");
}

TEST_F(ChartFooterTest, NamesTheOverlaidSecondaryFlightUntilItIsCleared) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Answer(Flight("avkm/KN123456.789"));
    session_->idSecondaryMClick();
    EXPECT_EQ(Footer(), "20081231-0630.TAE03  ·  станция 27612 (55.7500°, 37.6167°)  ·  "
                        "вторичный: KN123456.789");
    session_->idClearSecondaryClick();
    EXPECT_EQ(Footer(), "20081231-0630.TAE03  ·  станция 27612 (55.7500°, 37.6167°)");
}

TEST_F(ChartFooterTest, LeavesOutAStationThatIsMissingOrUnreadable) {
    std::filesystem::remove(Flight("marl/20081231-0630.info"));
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    EXPECT_EQ(Footer(), "20081231-0630.TAE03");
    std::ofstream(Flight("marl/20081231-0630.info")) << "StationSynopticIndex:\tabc\n";
    EXPECT_EQ(Footer(), "20081231-0630.TAE03");
    std::ofstream(Flight("marl/20081231-0630.info")) << "StationSynopticIndex:\t27612\n";
    EXPECT_EQ(Footer(), "20081231-0630.TAE03  ·  станция 27612") << "not located";
}

} // namespace
} // namespace vkt
