#include "flight_session.h"

namespace vkt {
namespace {

class FlightAnalysesOfSession : public FlightSession {
protected:
    const FlightAnalyses& Analyses() const { return session_->Analyses(); }
};

TEST_F(FlightAnalysesOfSession, PrimaryLevelsAreAnalysedAfterTheLoad) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    ASSERT_TRUE(Analyses().primarySounding);
    EXPECT_EQ(Analyses().primarySounding->levels.size(), 3u); // kept after the list is emptied
    EXPECT_TRUE(session_->Store().PrimaryLevels.Empty());
    ASSERT_TRUE(Analyses().primary);
    EXPECT_EQ(Analyses().primary->levels, 3);
    EXPECT_EQ(Analyses().primary->surface->p, 1000.0);
    EXPECT_FALSE(Analyses().secondary);
    EXPECT_FALSE(Analyses().comparison);
}

TEST_F(FlightAnalysesOfSession, EverySecondaryWithLevelsIsAnalysedAndComparedUntilCleared) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    struct SecondaryLoad {
        const char* file;
        void (Session::*command)();
    };
    const SecondaryLoad loads[] = {{"avkm/KN123456.789", &Session::idSecondaryMClick},
                                   {"lot/RESULT/A0011231.EDT", &Session::idSecondaryLOTClick},
                                   {"second/20081230-0630.TAE03", &Session::idSecondaryClick}};
    for (const SecondaryLoad& load : loads) {
        port_.Answer(Flight(load.file));
        (session_.get()->*load.command)();
        ASSERT_TRUE(Analyses().secondary) << load.file;
        EXPECT_GT(Analyses().secondary->levels, 0) << load.file;
        EXPECT_TRUE(Analyses().comparison) << load.file;
        EXPECT_TRUE(session_->Store().SecondaryLevels.Empty()) << load.file;
    }
    session_->idClearSecondaryClick();
    EXPECT_TRUE(Analyses().primary);
    EXPECT_FALSE(Analyses().secondarySounding);
    EXPECT_FALSE(Analyses().secondary);
    EXPECT_FALSE(Analyses().comparison);
}

TEST_F(FlightAnalysesOfSession, ANewPrimaryIsComparedWithTheSecondaryKept) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Answer(Flight("avkm/KN123456.789"));
    session_->idSecondaryMClick();
    const SoundingAnalysis secondary = *Analyses().secondary;
    LoadPrimary("raw/20081231-0630.RAW", 3);
    EXPECT_FALSE(Analyses().primary);
    EXPECT_FALSE(Analyses().comparison); // nothing to compare the secondary with
    LoadPrimary("marl/20090101-0630.TAE03", 2);
    ASSERT_TRUE(Analyses().primary && Analyses().secondary && Analyses().comparison);
    EXPECT_EQ(Analyses().secondary->levels, secondary.levels);
}

TEST_F(FlightAnalysesOfSession, APrimaryWithoutLevelFileHasNoAnalysis) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    LoadPrimary("raw/20081231-0630.RAW", 3);
    EXPECT_FALSE(Analyses().primarySounding);
    EXPECT_FALSE(Analyses().primary);
}

} // namespace
} // namespace vkt
