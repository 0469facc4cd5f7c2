// The command table: what may run when, and that a flight opened without its dialog is
// loaded exactly as the menu command loads it.
#include "flight_session.h"

#include <gmock/gmock.h>

#include <set>

namespace vkt {
namespace {

using ::testing::IsEmpty;

TEST(CommandTable, EveryCommandHasItsOwnMenuName) {
    std::set<std::string_view> names;
    for (Command command : AllCommands)
        EXPECT_TRUE(names.insert(CommandName(command)).second) << CommandName(command);
    // A command with a menu item of its own is named after it; the exports follow
    // idExportTraj, the BUFR secondary follows "Вторичный".
    for (Command command : AllCommands)
        if (const auto item = EnablingItem(command);
            item && *item != MenuItem::idExportTraj && command != Command::SecondaryBufr) {
            EXPECT_EQ(CommandName(command), MenuItemName(*item));
        }
    EXPECT_EQ(EnablingItem(Command::SecondaryBufr), MenuItem::idSecondary);
    EXPECT_EQ(CommandName(Command::ExportStaticMap), "idGMStatic");
    EXPECT_EQ(CommandName(Command::ExportKml), "idKML");
    EXPECT_EQ(CommandName(Command::TdRequest), "mniTDRequest");
}

class CommandRun : public FlightSession {};

TEST_F(CommandRun, ADisabledCommandDoesNotRunAndAsksNothing) {
    for (Command command : AllCommands) {
        const bool mayRun = command == Command::Primary || command == Command::TdRequest;
        EXPECT_EQ(session_->CanRun(command), mayRun) << CommandName(command);
        if (!mayRun) {
            EXPECT_FALSE(session_->Run(command)) << CommandName(command);
        }
    }
    EXPECT_THAT(port_.dialogs, IsEmpty());
    EXPECT_THAT(port_.busyChanges, IsEmpty());
}

TEST_F(CommandRun, CommandsFollowTheirMenuItems) {
    port_.Answer(Flight("marl/20081231-0630.TAE03"), 2);
    EXPECT_TRUE(session_->Run(Command::Primary));
    for (Command command : AllCommands)
        EXPECT_EQ(session_->CanRun(command), command != Command::ClearSecondary)
            << CommandName(command);
    EXPECT_TRUE(session_->Run(Command::TdRequest));
    EXPECT_TRUE(session_->TdRequest());
    port_.Answer(Flight("second/20081229-0630.TAE3"), 1);
    EXPECT_TRUE(session_->Run(Command::Secondary));
    EXPECT_TRUE(session_->CanRun(Command::ClearSecondary));
    EXPECT_TRUE(session_->Run(Command::ClearSecondary));
    EXPECT_FALSE(session_->CanRun(Command::ClearSecondary));
}

struct SessionView {
    std::string caption;
    std::vector<std::string> lines;
    std::vector<bool> menu;
    std::vector<TabPage> tabs;
    std::vector<int> points;
    std::string dataFolder;
    FileKind kind = DefaultFileKind;
    bool operator==(const SessionView&) const = default;
};

SessionView ViewOf(const Session& session) {
    SessionView view{
        session.Caption(),          session.PrimaryLines(), {}, session.ShownTabs(), {},
        session.Store().DataFolder, session.FileKind()};
    for (MenuItem item : AllMenuItems)
        view.menu.push_back(session.Enabled(item));
    for (const ChartSeries* series : session.Series().AllSeries())
        view.points.push_back(series->Count());
    return view;
}

TEST_F(CommandRun, OpenPrimaryLoadsAsTheMenuCommandWithoutItsDialog) {
    const struct {
        const char* flight;
        FileKind kind;
    } cases[] = {{"marl/20081231-0630.TAE03", FileKind::MarlVektor},
                 {"avkap/20090101-1200.TAE3", FileKind::AvkAp},
                 {"raw/20081231-0630.RAW", FileKind::Raw},
                 {"raw/20081231-0630.TU", FileKind::TuCrd}};
    for (const auto& c : cases) {
        Restart(SessionSettings{});
        LoadPrimary(c.flight, FilterIndexOf(c.kind));
        const SessionView byMenu = ViewOf(*session_);
        const auto messages = port_.messages;
        port_.Reset();

        Restart(SessionSettings{});
        session_->OpenPrimary(Flight(c.flight), c.kind);
        EXPECT_THAT(port_.dialogs, IsEmpty()) << c.flight;
        EXPECT_EQ(port_.messages, messages) << c.flight;
        EXPECT_TRUE(ViewOf(*session_) == byMenu) << c.flight;
        EXPECT_TRUE(session_->CanRun(Command::PrimaryNext)) << c.flight;
        port_.Reset();
    }
}

TEST_F(CommandRun, OpenPrimaryAsksOnlyTheLoadsOwnPeriodDialog) {
    SessionSettings settings;
    settings.TdRequest = true;
    Restart(settings);
    port_.Answer(Flight("marl/20081231-0700.TD"));
    session_->OpenPrimary(Flight("marl/20081231-0630.TAE03"), FileKind::MarlVektor);
    ASSERT_EQ(port_.dialogs.size(), 1u);
    EXPECT_EQ(port_.dialogs[0].title, "Найдите периоды телеметрии 20081231-0630");
    EXPECT_GT(Points("Tr"), 0);
    EXPECT_TRUE(session_->PeriodTimesAreTimeOfDay());
}

} // namespace
} // namespace vkt
