#include "flight_session.h"

#include <gmock/gmock.h>

namespace vkt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SecondaryLoad : public FlightSession {
protected:
    void LoadPrimaryFlight(int kind = 2) {
        LoadPrimary("marl/20081231-0630.TAE03", 2);
        if (kind != 2) // the kind as a later primary dialog would have left it
            LoadPrimary(kind == 4 ? "raw/20081231-0630.TU" : "raw/20081231-0630.RAW", kind);
        port_.Reset();
    }
};

TEST_F(SecondaryLoad, TaeFlightShowsItsTextBesideThePrimary) {
    LoadPrimaryFlight();
    const std::string dataFolder = session_->Store().DataFolder;
    const int primaryPoints = Points("T1");
    port_.Answer(Flight("second/20081230-0630.TAE03"));
    session_->idSecondaryClick();

    ASSERT_EQ(port_.dialogs.size(), 1u);
    EXPECT_EQ(port_.dialogs[0].filterIndex, 2);
    EXPECT_EQ(port_.dialogs[0].folder, dataFolder);
    EXPECT_EQ(port_.dialogs[0].defaultExt, "TAE3");
    EXPECT_THAT(port_.messages, IsEmpty());
    EXPECT_THAT(session_->SecondaryLines(),
                ElementsAre("    H      P      T    U   D    V   TD",
                            "     1 0.150 1000.0   14.0  80 200     3", "ВТОРИЧНЫЙ КН"));
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630/20081230-0630");
    EXPECT_TRUE(session_->Enabled(MenuItem::idClearSecondary));
    EXPECT_TRUE(session_->TabShown(TabPage::tsSec));
    EXPECT_GT(Points("T2"), 0);
    EXPECT_GT(Points("tlmT2"), 0);
    EXPECT_GT(Points("R2"), 0);
    // the primary flight is untouched
    EXPECT_EQ(session_->Store().DataFolder, dataFolder);
    EXPECT_EQ(session_->Store().PrimaryFileName, "20081231-0630.TAE03");
    EXPECT_EQ(Points("T1"), primaryPoints);
    EXPECT_EQ(session_->FileKind(), FileKind::MarlVektor);
    EXPECT_THAT(port_.busyChanges, ElementsAre(true, false));

    // a later primary load keeps the secondary flight and its part of the caption
    LoadPrimary("marl/20090101-0630.TAE03", 2);
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20090101-0630/20081230-0630");
    EXPECT_GT(Points("T2"), 0);
    EXPECT_FALSE(session_->SecondaryLines().empty());
}

TEST_F(SecondaryLoad, TaeThreeWithoutKnTextReportsIt) {
    LoadPrimaryFlight();
    port_.Answer(Flight("second/20081229-0630.TAE3"), 1);
    session_->idSecondaryClick();
    EXPECT_THAT(port_.messages,
                ElementsAre("20081229-0630.KN4 отсутствует!", "20081229-0630.tu отсутствует!",
                            "20081229-0630.CRD отсутствует!"));
    EXPECT_EQ(session_->FileKind(), FileKind::AvkAp);
    EXPECT_EQ(Points("tlmT2"), 0);
}

struct EntryCase {
    int kind;           // before the command
    int openedEntry;    // the entry the dialog opens on
    const char* chosen; // empty: cancelled
    int chosenEntry;    // 0: the entry it opened on
    int kindAfter;
};

class SecondaryEntries : public SecondaryLoad, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SecondaryEntries, FileKindFollowsTheChosenEntry) {
    const EntryCase& c = GetParam();
    LoadPrimaryFlight(c.kind);
    if (*c.chosen)
        port_.Answer(Flight(c.chosen), c.chosenEntry);
    session_->idSecondaryClick();
    ASSERT_FALSE(port_.dialogs.empty());
    EXPECT_EQ(port_.dialogs[0].filterIndex, c.openedEntry);
    EXPECT_EQ(FilterIndexOf(session_->FileKind()), c.kindAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, SecondaryEntries,
                         ::testing::Values(EntryCase{4, 3, "second/20081230-0630.tu", 0, 4},
                                           EntryCase{4, 3, "second/20081229-0630.TAE3", 1, 1},
                                           EntryCase{4, 3, "", 0, 4},
                                           EntryCase{3, 3, "second/20081230-0630.CRD", 0, 4},
                                           EntryCase{2, 2, "second/20081230-0630.tu", 0, 2},
                                           EntryCase{2, 2, "second/20081230-0630.tu", 1, 1}));

TEST_F(SecondaryLoad, TelemetryEntryChartsNoLevels) {
    LoadPrimaryFlight();
    port_.Answer(Flight("second/20081230-0630.TAE03"));
    session_->idSecondaryClick();
    port_.Answer(Flight("second/20081230-0630.CRD"), 3);
    session_->idSecondaryClick();
    EXPECT_THAT(session_->SecondaryLines(), IsEmpty());
    EXPECT_EQ(Points("T2"), 0);
    EXPECT_GT(Points("tlmT2"), 0);
    EXPECT_GT(Points("Z2"), 0);
    EXPECT_FALSE(session_->TabShown(TabPage::tsSec));
    EXPECT_EQ(session_->FileKind(), FileKind::TuCrd);
}

TEST_F(SecondaryLoad, AvkMFlightReadsItsCompanionTelemetry) {
    LoadPrimaryFlight();
    port_.Answer(Flight("avkm/KN123456.789"));
    session_->idSecondaryMClick();

    ASSERT_EQ(port_.dialogs.size(), 1u);
    EXPECT_EQ(port_.dialogs[0].fileName, "KN*.*;*.KN");
    EXPECT_EQ(port_.dialogs[0].folder, "") << "the current directory before the first load";
    EXPECT_THAT(port_.messages, IsEmpty());
    EXPECT_THAT(port_.errors, IsEmpty());
    EXPECT_EQ(session_->Store().SecondaryDataFolder, Folder("avkm"));
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630/KN123456");
    ASSERT_FALSE(session_->SecondaryLines().empty());
    EXPECT_EQ(session_->SecondaryLines().front(), "АВК-М ВЫПУСК"); // from code page 866
    EXPECT_EQ(Points("T2"), 2);
    EXPECT_EQ(Points("R2"), 1);
    EXPECT_EQ(Points("tlmT2"), 1);
    EXPECT_EQ(session_->FileKind(), FileKind::MarlVektor);
    // the pages are refreshed as after the other secondary loads, so the text is reachable
    EXPECT_TRUE(session_->TabShown(TabPage::tsSec));
    EXPECT_EQ(session_->ActivePage(), TabPage::tsPrimary);

    port_.Reset();
    port_.Answer(Flight("avkm/KN654321.001"));
    session_->idSecondaryMClick();
    EXPECT_EQ(port_.dialogs[0].folder, Folder("avkm"));
    EXPECT_THAT(port_.messages, IsEmpty()) << "a missing companion is not reported";
    EXPECT_EQ(Points("R2"), 0);
    EXPECT_EQ(Points("T2"), 1);
}

TEST_F(SecondaryLoad, NamesOutsideTheMasksAreIgnored) {
    LoadPrimaryFlight();
    port_.Answer(Flight("second/20081230-0630.TAE03"));
    session_->idSecondaryMClick();
    port_.Answer(Flight("second/20081230-0630.TAE03"));
    session_->idSecondaryLOTClick();
    EXPECT_EQ(session_->Store().SecondaryDataFolder, "");
    EXPECT_EQ(session_->Store().SecondaryFileName, "");
    EXPECT_FALSE(session_->Enabled(MenuItem::idClearSecondary));
    EXPECT_THAT(port_.busyChanges, IsEmpty());
}

TEST_F(SecondaryLoad, AvkLotFlightFindsItsCoordinatesBesideResult) {
    LoadPrimaryFlight();
    port_.Answer(Flight("lot/RESULT/A0011231.EDT"));
    port_.Answer(Flight("lot/DATA/A0011231.CR1"));
    session_->idSecondaryLOTClick();

    ASSERT_EQ(port_.dialogs.size(), 2u);
    EXPECT_EQ(port_.dialogs[0].fileName, "*.EDT");
    EXPECT_EQ(port_.dialogs[1].title, "Найдите данные координат");
    EXPECT_EQ(port_.dialogs[1].fileName, "A001123?.CR?");
    EXPECT_EQ(port_.dialogs[1].folder, Folder("lot/DATA"));
    EXPECT_THAT(port_.errors, IsEmpty());
    EXPECT_THAT(session_->SecondaryLines(), ElementsAre("ОТЧЕТ АВК-ЛОТ", "УРОВЕНЬ 1000"));
    EXPECT_EQ(session_->Store().SecondaryDataFolder, Folder("lot/RESULT"));
    EXPECT_EQ(Points("T2"), 2);
    EXPECT_EQ(Points("R2"), 2);
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630/A0011231");
}

TEST_F(SecondaryLoad, AvkLotFlightWithoutResTextStopsWithAnError) {
    LoadPrimaryFlight();
    port_.Answer(Flight("lot/RESULT/A0011232.EDT"));
    session_->idSecondaryLOTClick();
    EXPECT_EQ(port_.errors.size(), 1u);
    EXPECT_EQ(port_.dialogs.size(), 1u) << "no coordinate dialog";
    EXPECT_THAT(session_->SecondaryLines(), IsEmpty());
    EXPECT_EQ(Points("T2"), 1);
    EXPECT_TRUE(session_->Enabled(MenuItem::idClearSecondary));
    EXPECT_THAT(port_.busyChanges, ElementsAre(true, false));
    EXPECT_EQ(session_->FileKind(), FileKind::MarlVektor);
}

TEST_F(SecondaryLoad, ClearLeavesThePrimaryOnly) {
    LoadPrimaryFlight();
    port_.Answer(Flight("second/20081230-0630.TAE03"));
    session_->idSecondaryClick();
    session_->SelectPage(TabPage::tsSec);
    session_->idClearSecondaryClick();

    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
    EXPECT_FALSE(session_->TabShown(TabPage::tsSec));
    EXPECT_NE(session_->ActivePage(), TabPage::tsSec);
    EXPECT_FALSE(session_->Enabled(MenuItem::idClearSecondary));
    for (const char* series : {"T2", "U2", "tlmT2", "R2", "Z2", "XYSeries2", "p3D2"})
        EXPECT_EQ(Points(series), 0) << series;
    EXPECT_EQ(session_->Store().SecondaryFileName, "20081230-0630.TAE03");

    LoadPrimary("marl/20090101-0630.TAE03", 2);
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20090101-0630");
}

} // namespace
} // namespace vkt
