#include "flight_session.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vkt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* Missing = " отсутствует!";

class PrimaryLoad : public FlightSession {};

TEST_F(PrimaryLoad, StartsWithOnlyThePrimaryItemAndNoTabs) {
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)");
    for (MenuItem item : AllMenuItems)
        EXPECT_EQ(session_->Enabled(item), item == MenuItem::idPrimary) << MenuItemName(item);
    EXPECT_THAT(session_->ShownTabs(), IsEmpty());
    EXPECT_FALSE(session_->ActivePage());
}

TEST_F(PrimaryLoad, MarlVektorFlightReadsEveryFileWhateverItsLetterCase) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);

    EXPECT_THAT(port_.messages, IsEmpty()); // .TU and .crd found for .tu and .CRD
    EXPECT_THAT(port_.errors, IsEmpty());
    ASSERT_EQ(port_.dialogs.size(), 1u);
    EXPECT_EQ(port_.dialogs[0].title, "Выбор выпуска");
    EXPECT_EQ(port_.dialogs[0].fileName, "");
    EXPECT_EQ(port_.dialogs[0].filterIndex, 1);
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
    EXPECT_EQ(session_->Store().DataFolder, Folder("marl"));
    EXPECT_EQ(session_->Store().PrimaryFileName, "20081231-0630.TAE03");
    EXPECT_EQ(session_->FileKind(), FileKind::MarlVektor);
    // the level text, then the KN04 text, decoded from code page 1251
    ASSERT_EQ(session_->PrimaryLines().size(), 7u);
    EXPECT_EQ(session_->PrimaryLines().front(), "ЗОНДИРОВАНИЕ АТМОСФЕРЫ 31.12.2008 06:30");
    EXPECT_EQ(session_->PrimaryLines()[5], "КН-04 ВЫПУСК 0630");
    for (MenuItem item : AllMenuItems)
        EXPECT_EQ(session_->Enabled(item), item != MenuItem::idClearSecondary)
            << MenuItemName(item);
    // the prof.1 profile (five samples) rather than the RAW file
    EXPECT_EQ(Points("rD1"), 5);
    EXPECT_GT(Points("T1"), 0);
    EXPECT_GT(Points("tlmT1"), 0);
    EXPECT_EQ(Points("Ds1"), 1); // from the special points
    EXPECT_THAT(session_->ShownTabs(),
                ElementsAre(TabPage::tsPrimary, TabPage::tsTemp, TabPage::tsWind, TabPage::tsTLM,
                            TabPage::tsCRD, TabPage::tsXY, TabPage::ts3D));
    EXPECT_EQ(session_->ActivePage(), TabPage::tsPrimary);
    EXPECT_THAT(port_.busyChanges, ElementsAre(true, false));
}

TEST_F(PrimaryLoad, AvkApFlightReportsItsMissingFilesInOrder) {
    LoadPrimary("avkap/20090101-1200.TAE3", 1);

    EXPECT_THAT(port_.messages, ElementsAre(std::string("20090101-1200.KN4") + Missing,
                                            std::string("20090101-1200.CRD") + Missing));
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20090101-1200");
    // the RAWDATA profile was read: export enabled
    EXPECT_TRUE(session_->Enabled(MenuItem::idExportTraj));
    EXPECT_EQ(Points("rD1"), 2);
}

TEST_F(PrimaryLoad, RawFlightReadsTelemetryOnlyAndNoProfile) {
    LoadPrimary("raw/20081231-0630.RAW", 3);
    EXPECT_THAT(port_.messages, IsEmpty());
    EXPECT_FALSE(session_->Enabled(MenuItem::idExportTraj));
    EXPECT_EQ(Points("rD1"), 0);
    EXPECT_GT(Points("tlmT1"), 0);
    EXPECT_THAT(session_->PrimaryLines(), IsEmpty());
    EXPECT_FALSE(session_->TabShown(TabPage::tsPrimary));
}

TEST_F(PrimaryLoad, RawFlightWithoutTelemetryStillNamesTheFlight) {
    LoadPrimary("raw/20081231-0900.RAW", 3);
    EXPECT_THAT(port_.messages, ElementsAre(std::string("20081231-0900.tu") + Missing,
                                            std::string("20081231-0900.CRD") + Missing));
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0900");
    EXPECT_TRUE(session_->Enabled(MenuItem::idSecondary));
    EXPECT_TRUE(session_->Enabled(MenuItem::idPrimaryNext));
    EXPECT_THAT(session_->ShownTabs(), IsEmpty());
    EXPECT_FALSE(session_->ActivePage());
}

struct KindFourCase {
    const char* chosen;
    std::vector<std::string> messages;
};

class KindFourLoad : public FlightSession, public ::testing::WithParamInterface<KindFourCase> {};

TEST_P(KindFourLoad, ChosenTuIsTheTelemetryFile) {
    LoadPrimary(GetParam().chosen, 4);
    EXPECT_EQ(port_.messages, GetParam().messages);
    EXPECT_TRUE(session_->Enabled(MenuItem::idSecondary));
}

INSTANTIATE_TEST_SUITE_P(Files, KindFourLoad,
                         ::testing::Values(KindFourCase{"raw/20081231-0630.TU", {}},
                                           KindFourCase{"raw/20081231-0630.CRD", {}},
                                           KindFourCase{"raw/20081231-0800.CRD",
                                                        {"20081231-0800.tu отсутствует!"}}));

TEST_F(PrimaryLoad, CancelledOrWrongFileChangesNothing) {
    session_->idPrimaryAroundClick(MenuItem::idPrimary); // cancelled
    LoadPrimary("raw/20081231-0630.TU", 2);              // not a TAE file for kind 2
    EXPECT_EQ(port_.dialogs.size(), 2u);
    EXPECT_THAT(port_.messages, IsEmpty());
    EXPECT_THAT(port_.busyChanges, IsEmpty());
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)");
    EXPECT_TRUE(session_->Store().PrimaryFileName.empty());
    EXPECT_FALSE(session_->Enabled(MenuItem::idPrimaryNext));
    // the kind of the entry the file was chosen in is kept, even for a wrong file
    EXPECT_EQ(session_->FileKind(), FileKind::MarlVektor);
}

TEST_F(PrimaryLoad, EmptyLevelFileStopsTheLoadAfterResettingTheViews) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    archive_.Write("empty/20081231-1111.TAE03", "");
    port_.Reset();
    LoadPrimary("empty/20081231-1111.TAE03", 2);

    EXPECT_EQ(port_.messages.back(), std::string("20081231-1111.KN04") + Missing);
    EXPECT_EQ(session_->Store().DataFolder, Folder("empty"));
    EXPECT_EQ(session_->Store().PrimaryFileName, "20081231-1111.TAE03");
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
    EXPECT_EQ(Points("T1"), 0);
    EXPECT_EQ(Points("tlmT1"), 0);
    EXPECT_FALSE(session_->Enabled(MenuItem::idExportTraj));
    EXPECT_THAT(session_->ShownTabs(), IsEmpty());
    EXPECT_THAT(port_.busyChanges, ElementsAre(true, false));
}

TEST_F(PrimaryLoad, ReaderErrorReachesTheErrorBoxAndTheFinalStepsRun) {
    archive_.Write("bad/20081231-0630.RAW", "");
    archive_.Write("bad/20081231-0630.tu", "0.0 15.0 87\r\nEND\r\n");
    LoadPrimary("bad/20081231-0630.RAW", 3);

    ASSERT_EQ(port_.errors.size(), 1u);
    EXPECT_THAT(port_.busyChanges, ElementsAre(true, false));
    // the caption and the secondary items come after the failed step
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)");
    EXPECT_FALSE(session_->Enabled(MenuItem::idSecondary));
    EXPECT_FALSE(session_->Enabled(MenuItem::idPrimaryNext));
    EXPECT_EQ(session_->Store().PrimaryFileName, "20081231-0630.RAW");
}

TEST_F(PrimaryLoad, FailedLoadLeavesNothingForTheNextFlight) {
    archive_.Write("bad/20081231-0630.TAE03", archive_.Read("marl/20081231-0630.TAE03"));
    archive_.Write("bad/20081231-0630.prof.1", archive_.Read("marl/20081231-0630.prof.1"));
    archive_.Write("bad/20081231-0630.tu", "0.0 15.0 87\r\nEND\r\n");
    LoadPrimary("bad/20081231-0630.TAE03", 2); // ends at the telemetry, profile read
    ASSERT_EQ(port_.errors.size(), 1u);
    LoadPrimary("raw/20081231-0900.RAW", 3); // neither telemetry nor coordinates
    EXPECT_EQ(Points("rD1"), 0);
    EXPECT_EQ(Points("tlmT1"), 0);
    EXPECT_EQ(session_->Store().ProfSamples.Count(), 0);
}

TEST_F(PrimaryLoad, CompanionThatIsAFolderCountsAsMissing) {
    std::filesystem::create_directory(Flight("raw/20081231-0900.tu"));
    LoadPrimary("raw/20081231-0900.RAW", 3);
    EXPECT_THAT(port_.errors, IsEmpty());
    EXPECT_EQ(port_.messages.front(), std::string("20081231-0900.tu") + Missing);
}

TEST_F(PrimaryLoad, CyrillicFlightNamesWork) {
    archive_.Write("ВЫПУСКИ/Выпуск-0630.TAE03", archive_.Read("marl/20081231-0630.TAE03"));
    LoadPrimary("ВЫПУСКИ/Выпуск-0630.TAE03", 2);
    EXPECT_THAT(port_.errors, IsEmpty());
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-Выпуск-0630");
    EXPECT_EQ(port_.messages.front(), std::string("Выпуск-0630.KN04") + Missing);
    EXPECT_EQ(session_->Store().DataFolder, Folder("ВЫПУСКИ"));
}

TEST_F(PrimaryLoad, ATaeFileOpenedAsTheOtherSystemIsRecognisedByItsContent) {
    // An АВК-АП file under «МАРЛ и Вектор»: its МАРЛ reader takes the header and reads
    // the table in the wrong columns.
    LoadPrimary("avkap/20090101-1200.TAE3", 2);
    EXPECT_EQ(session_->PrimaryKindOfContent(), FileKind::AvkAp);
    EXPECT_EQ(session_->LoadedPrimaryKind(), std::nullopt) << "nothing was read";
    ASSERT_EQ(session_->Warnings().size(), 1u);
    EXPECT_EQ(session_->Warnings()[0],
              "Файл 20090101-1200.TAE3 записан как «Данные зондирования АВК-АП(*.TAE3)», а "
              "открыт как «Данные зондирования МАРЛ и Вектор (TAE03,TAE3?)»: уровни "
              "прочитаны неверно");

    session_->OpenPrimary(Flight("avkap/20090101-1200.TAE3"), FileKind::AvkAp);
    EXPECT_GT(Points("T1"), 0);
    EXPECT_EQ(session_->LoadedPrimaryKind(), FileKind::AvkAp);
    EXPECT_EQ(session_->PrimaryKindOfContent(), std::nullopt);
    EXPECT_TRUE(session_->Warnings().empty());

    LoadPrimary("marl/20081231-0630.TAE03", 1); // the reverse: no level at all
    EXPECT_EQ(Points("T1"), 0);
    EXPECT_EQ(session_->PrimaryKindOfContent(), FileKind::MarlVektor);
    EXPECT_EQ(session_->LoadedPrimaryKind(), std::nullopt);
    ASSERT_EQ(session_->Warnings().size(), 1u);
    EXPECT_THAT(session_->Warnings()[0], ::testing::EndsWith("уровни не прочитаны"));
}

TEST_F(PrimaryLoad, TheAnalysisTakesTheDewPointOfTheTdColumn) {
    // 20 °C at 50 % gives 9.27 °C from the humidity; the ground system wrote 9.41 °C.
    archive_.Write("td/20090301-0000.TAE03", "  H      P      T    U   D    V   TD\r\n"
                                             "     1  0.150 1000.0   20.0  50 270   5   9.41\r\n"
                                             "     2  1.150  900.0   12.0  50 280   8\r\n");
    LoadPrimary("td/20090301-0000.TAE03", 2);
    const auto& sounding = session_->Analyses().primarySounding;
    ASSERT_TRUE(sounding);
    ASSERT_EQ(sounding->levels.size(), 2u);
    EXPECT_NEAR(*sounding->levels[0].td, 9.41, 1e-5) << "the file's own";
    EXPECT_NEAR(*sounding->levels[1].td, 1.90, 0.01) << "from the humidity where none is given";
    EXPECT_NEAR(*session_->Analyses().primary->surface->td, 9.41, 1e-5);
}

class NeighbourDays : public FlightSession {};

TEST_F(NeighbourDays, PresetTheNextDayAndStayEnabled) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    port_.Answer(Flight("marl/20090101-0630.TAE03"));
    session_->idPrimaryAroundClick(MenuItem::idPrimaryNext);

    ASSERT_EQ(port_.dialogs.size(), 1u);
    EXPECT_EQ(port_.dialogs[0].fileName, "20090101-????.TAE*");
    EXPECT_EQ(port_.dialogs[0].folder, Folder("marl"));
    EXPECT_EQ(port_.dialogs[0].filterIndex, 2);
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20090101-0630");
    EXPECT_TRUE(session_->Enabled(MenuItem::idPrimaryPrev));
}

TEST_F(NeighbourDays, OpenTheNextMonthsFolderFromTheMonthsLastDay) {
    archive_.Write("ARCH/200812/20081231-0630.TAE03", archive_.Read("marl/20081231-0630.TAE03"));
    archive_.Write("ARCH/200901/20090101-0630.TAE03", archive_.Read("marl/20090101-0630.TAE03"));
    LoadPrimary("ARCH/200812/20081231-0630.TAE03", 2);
    port_.Reset();
    port_.Answer(Flight("ARCH/200901/20090101-0630.TAE03"));
    session_->idPrimaryAroundClick(MenuItem::idPrimaryNext);
    ASSERT_EQ(port_.dialogs.size(), 1u);
    EXPECT_EQ(port_.dialogs[0].folder, Folder("ARCH/200901"));

    port_.Reset();
    session_->idPrimaryAroundClick(MenuItem::idPrimaryPrev);
    ASSERT_EQ(port_.dialogs.size(), 1u);
    EXPECT_EQ(port_.dialogs[0].folder, Folder("ARCH/200812"));
}

TEST_F(NeighbourDays, StayDisabledUntilAFreeChoiceLoads) {
    archive_.Write("empty/20081231-1111.TAE03", "");
    LoadPrimary("empty/20081231-1111.TAE03", 2);
    EXPECT_FALSE(session_->Enabled(MenuItem::idPrimaryPrev));
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    EXPECT_TRUE(session_->Enabled(MenuItem::idPrimaryPrev));
    LoadPrimary("empty/20081231-1111.TAE03", 2);
    EXPECT_TRUE(session_->Enabled(MenuItem::idPrimaryAround)) << "once enabled, stays";
}

class TelemetryPeriods : public FlightSession {
protected:
    void SetUp() override {
        SessionSettings settings;
        settings.TdRequest = true;
        Restart(settings);
    }
};

TEST_F(TelemetryPeriods, TdFileGivesTimesOfDayAndKeepsTheKind) {
    port_.Answer(Flight("marl/20081231-0630.TAE03"), 2);
    port_.Answer(Flight("marl/20081231-0700.TD"));
    session_->idPrimaryAroundClick(MenuItem::idPrimary);

    ASSERT_EQ(port_.dialogs.size(), 2u);
    const FileDialogRequest& periods = port_.dialogs[1];
    EXPECT_EQ(periods.title, "Найдите периоды телеметрии 20081231-0630");
    EXPECT_EQ(periods.fileName, "20081231-????.TD;20081231-????.CD");
    EXPECT_EQ(periods.folder, Folder("marl"));
    EXPECT_EQ(periods.filterIndex, 1);
    EXPECT_EQ(session_->FileKind(), FileKind::MarlVektor);
    EXPECT_TRUE(session_->PeriodTimesAreTimeOfDay());
    EXPECT_EQ(session_->Series().Chart(ChartId::ChrtTD).Axis(AxisId::Bottom).labelFormat,
              AxisLabelFormat::DateTime);
    EXPECT_EQ(Points("Tr"), 3);
    EXPECT_TRUE(session_->TabShown(TabPage::tsTD));
}

TEST_F(TelemetryPeriods, CdFileGivesPlainNumbers) {
    port_.Answer(Flight("raw/20081231-0630.TU"), 4);
    port_.Answer(Flight("marl/20081231-0700.CD"));
    session_->idPrimaryAroundClick(MenuItem::idPrimary);
    EXPECT_FALSE(session_->PeriodTimesAreTimeOfDay());
    EXPECT_EQ(Points("Tt1"), 2);
    EXPECT_EQ(session_->FileKind(), FileKind::TuCrd);
}

TEST_F(TelemetryPeriods, KindOneNeverAsksAndCancelGoesOn) {
    LoadPrimary("avkap/20090101-1200.TAE3", 1);
    EXPECT_EQ(port_.dialogs.size(), 1u);
    port_.Reset();
    LoadPrimary("raw/20081231-0630.RAW", 3); // period dialog cancelled
    EXPECT_EQ(port_.dialogs.size(), 2u);
    EXPECT_EQ(session_->FileKind(), FileKind::Raw);
    EXPECT_EQ(session_->Caption(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
}

TEST_F(TelemetryPeriods, RequestIsToggledByItsMenuItem) {
    EXPECT_TRUE(session_->TdRequest());
    session_->mniTDRequestClick();
    EXPECT_FALSE(session_->TdRequest());
    EXPECT_FALSE(session_->Settings().TdRequest);
}

class ActivePage : public FlightSession {};

TEST_F(ActivePage, KeptWhenStillShownOtherwiseTheFirstShown) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    session_->SelectPage(TabPage::tsWind);
    LoadPrimary("marl/20090101-0630.TAE03", 2);
    EXPECT_EQ(session_->ActivePage(), TabPage::tsWind);
    LoadPrimary("raw/20081231-0630.RAW", 3); // no wind, no level text
    EXPECT_EQ(session_->ActivePage(), TabPage::tsTLM);
    session_->SelectPage(TabPage::tsSec); // hidden: not selected
    EXPECT_EQ(session_->ActivePage(), TabPage::tsTLM);
}

TEST_F(ActivePage, PrimaryLoadAsksToUndoTheZoomOfEveryChart) {
    LoadPrimary("raw/20081231-0630.RAW", 3);
    for (const ChartDefinition& chart : session_->Series().Charts())
        EXPECT_EQ(session_->ZoomResets(chart.id), 1u) << chart.name;
}

TEST(SessionSettings, AreNormalisedWhenTheSessionStarts) {
    class SilentPort : public RecordingPort {
    } port;
    SessionSettings settings;
    settings.FileKind = FileKindOfConfigurationValue(7);
    settings.SmoothVAscDelay = 1180;
    settings.StaticMapEndpoint = "https://a.org\" onload=\"x";
    const Session session(port, settings);
    EXPECT_EQ(session.FileKind(), FileKind::AvkAp);
    EXPECT_EQ(session.SmoothVAscDelay(), 580);
    EXPECT_EQ(session.Settings().StaticMapEndpoint, DefaultStaticMapEndpoint);
}

// A FIFO chosen as the flight's level file: the load names it and ends, never waiting on
// it (a read that waited would end the test program by its alarm).
TEST_F(PrimaryLoad, AFifoChosenAsTheLevelFileIsNamedNotWaitedOn) {
    const std::filesystem::path level = Flight("marl/20081231-0630.TAE03");
    std::filesystem::remove(level);
    ASSERT_EQ(::mkfifo(level.c_str(), 0600), 0);
    ::alarm(20);
    session_->OpenPrimary(level, FileKind::MarlVektor);
    ::alarm(0);
    EXPECT_THAT(port_.errors, ::testing::Contains(level.string() + " не обычный файл"));
}

} // namespace
} // namespace vkt
