// The IGRA 2 and BUFR exports of "Экспорт" and the BUFR message read back as the
// secondary flight.
#include "flight_session.h"

#include "commands/station_file_export.h"
#include "readers/bufr_temp_reader.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vkt {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class ExchangeExport : public FlightSession {
protected:
    void Export(DataExport what, const fs::path& target) {
        port_.Answer(target);
        session_->ExportData(what);
    }
    void LoadBufrSecondary(const fs::path& message) {
        port_.Answer(message);
        session_->idSecondaryBufrClick();
    }

    TempFolder out_;
};

TEST_F(ExchangeExport, BothDocumentsNameTheStationOfTheMessageAndTheLaunch) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    Export(DataExport::Igra2, out_.Path() / "station.txt");
    Export(DataExport::Bufr, out_.Path() / "flight.bufr");
    EXPECT_THAT(port_.messages, ElementsAre("IGRA 2 OK!", "BUFR OK!"));
    EXPECT_THAT(port_.errors, IsEmpty());
    ASSERT_EQ(port_.dialogs.size(), 2u);
    EXPECT_EQ(port_.dialogs[0].fileName, "20081231-0630.txt");
    EXPECT_EQ(port_.dialogs[1].fileName, "20081231-0630.bufr");
    // TTAA 81061 27612: day 31, 06 UTC, the station 27612; launched 06:30 by the name.
    EXPECT_THAT(out_.Read("station.txt"), StartsWith("#RSM00027612 2008 12 31 06 0630    3 "));
    const std::string message = out_.Read("flight.bufr");
    EXPECT_THAT(message, StartsWith("BUFR"));
    EXPECT_TRUE(message.ends_with("7777"));
}

TEST_F(ExchangeExport, TheIgraFileNeedsAStationIndexAndTheOperatorIsToldSo) {
    LoadPrimary("raw/20081231-0630.RAW", 3);
    EXPECT_FALSE(session_->DataExportEnabled(DataExport::Igra2)); // no levels
    fs::remove(Flight("marl/20081231-0630.info"));
    fs::remove(Flight("marl/20081231-0630.KN04"));
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    Export(DataExport::Igra2, out_.Path() / "station.txt");
    EXPECT_THAT(port_.messages, ElementsAre("20081231-0630: нет индекса станции ВМО!"));
    EXPECT_THAT(port_.dialogs, IsEmpty());
    EXPECT_EQ(out_.Listing(), "");
}

TEST_F(ExchangeExport, TheMessageReadBackIsTheSecondaryFlightWithThePrimarysLevels) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    Export(DataExport::Bufr, out_.Path() / "flight.bufr");
    port_.Reset();
    LoadBufrSecondary(out_.Path() / "flight.bufr");
    EXPECT_THAT(port_.messages, IsEmpty());
    EXPECT_THAT(port_.errors, IsEmpty());
    const FlightAnalyses& analyses = session_->Analyses();
    ASSERT_TRUE(analyses.primarySounding && analyses.secondarySounding);
    const auto& primary = analyses.primarySounding->levels;
    const auto& secondary = analyses.secondarySounding->levels;
    ASSERT_EQ(secondary.size(), primary.size());
    for (std::size_t i = 0; i < primary.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(secondary[i].p, primary[i].p, 0.05);
        EXPECT_NEAR(secondary[i].z, primary[i].z, 0.5);
        EXPECT_NEAR(secondary[i].t, primary[i].t, 0.005);
        ASSERT_EQ(secondary[i].rh.has_value(), primary[i].rh.has_value());
        if (primary[i].rh) { // through the dew point, coded in hundredths of a kelvin
            EXPECT_NEAR(*secondary[i].rh, *primary[i].rh, 0.1);
        }
        ASSERT_EQ(secondary[i].speed.has_value(), primary[i].speed.has_value());
        if (primary[i].speed) {
            EXPECT_NEAR(*secondary[i].speed, *primary[i].speed, 0.05);
            EXPECT_NEAR(*secondary[i].dir, *primary[i].dir, 0.5);
        }
    }
    ASSERT_TRUE(analyses.comparison);
    EXPECT_TRUE(session_->Enabled(MenuItem::idClearSecondary));
    EXPECT_THAT(session_->SecondaryLines().front(),
                HasSubstr("станция 27612, выпуск 2008-12-31T06:30:00Z"));
    EXPECT_GT(Points("T2"), 0);
}

TEST_F(ExchangeExport, AFileWithoutAMessageSaysSoAndKeepsTheSecondaryFlight) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    Export(DataExport::Bufr, out_.Path() / "flight.bufr");
    LoadBufrSecondary(out_.Path() / "flight.bufr");
    const int drawn = Points("T2");
    out_.Write("notes.bufr", "TTAA 81061 27612 99015 15250 27010=");
    port_.Reset();
    LoadBufrSecondary(out_.Path() / "notes.bufr");
    EXPECT_THAT(port_.messages, ElementsAre("notes.bufr: нет сообщения BUFR!"));
    EXPECT_EQ(Points("T2"), drawn);
    EXPECT_TRUE(session_->Analyses().secondarySounding);
}

// Every cut of a good message: the reader says what is wrong or reads what is there, and
// never crashes.
TEST_F(ExchangeExport, EveryTruncationOfTheMessageIsReportedOrRead) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    Export(DataExport::Bufr, out_.Path() / "flight.bufr");
    const std::string message = out_.Read("flight.bufr");
    for (std::size_t length = 0; length < message.size(); ++length) {
        out_.Write("cut.bufr", message.substr(0, length));
        RecordingPort port;
        const std::optional<BufrTemp> temp = ReadBufrTemp(port, out_.Path() / "cut.bufr");
        EXPECT_NE(temp.has_value(), port.messages.size() == 1) << length;
    }
}

TEST(StationFileExport, ADamagedFlightIsLeftOutAndNamedTheOthersFollowInOrder) {
    TempFolder archive;
    fs::copy(fs::path(VKT_FIXTURES) / "marl", archive.Path(), fs::copy_options::recursive);
    archive.Write("damaged.TAE03", "not a level report\r\n");
    // The next day's flight has no station file and no message: no index, left out too.
    const std::vector<ArchiveFlight> flights{
        {archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor},
        {archive.Path() / "damaged.TAE03", FileKind::MarlVektor},
        {archive.Path() / "20090101-0630.TAE03", FileKind::MarlVektor}};
    const StationFileExport result = WriteIgra2StationFile(flights, archive.Path() / "st.txt");
    ASSERT_EQ(result.leftOut.size(), 2u);
    EXPECT_EQ(result.leftOut[0].name, "damaged.TAE03");
    EXPECT_EQ(result.leftOut[0].reason, "no processed levels");
    EXPECT_EQ(result.leftOut[1].name, "20090101-0630.TAE03");
    EXPECT_EQ(result.leftOut[1].reason, "20090101-0630: no WMO station index");
    EXPECT_EQ(result.leftOut[0].cause, LeftOutCause::NoLevels);
    EXPECT_EQ(result.leftOut[1].cause, LeftOutCause::NoStationIndex);
    EXPECT_EQ(result.written, 1u);

    fs::copy_file(archive.Path() / "20081231-0630.info", archive.Path() / "20090101-0630.info");
    EXPECT_EQ(WriteIgra2StationFile(flights, archive.Path() / "st.txt").written, 2u);
    std::ifstream in(archive.Path() / "st.txt");
    std::vector<std::string> headers;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with('#'))
            headers.push_back(line.substr(13, 13));
    EXPECT_THAT(headers, ElementsAre("2008 12 31 06", "2009 01 01 06"));
}

} // namespace
} // namespace vkt
