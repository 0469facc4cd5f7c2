#include "flight_session.h"

#include "tool_run.h"

#include <gmock/gmock.h>

namespace vkt {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr DataExport AllDataExports[] = {DataExport::LevelsCsv, DataExport::Gpx,
                                         DataExport::Netcdf};

class DataExportCommand : public FlightSession {
protected:
    // Runs the export with the file chosen in its dialog.
    void Export(DataExport what, const fs::path& target) {
        port_.Answer(target);
        session_->ExportData(what);
    }

    TempFolder out_;
};

TEST_F(DataExportCommand, NothingToExportBeforeAFlightIsLoaded) {
    for (DataExport what : AllDataExports)
        EXPECT_FALSE(session_->DataExportEnabled(what)) << static_cast<int>(what);
}

TEST_F(DataExportCommand, SecondaryLevelsAloneGiveTheTableOnly) {
    LoadPrimary("raw/20081231-0630.RAW", 3); // no levels and no raw profile
    for (DataExport what : AllDataExports)
        EXPECT_FALSE(session_->DataExportEnabled(what)) << static_cast<int>(what);
    port_.Answer(Flight("second/20081230-0630.TAE03"), 2);
    session_->idSecondaryClick();
    EXPECT_TRUE(session_->DataExportEnabled(DataExport::LevelsCsv));
    EXPECT_FALSE(session_->DataExportEnabled(DataExport::Netcdf));
    EXPECT_FALSE(session_->DataExportEnabled(DataExport::Gpx));
}

TEST_F(DataExportCommand, EachDocumentGoesIntoTheChosenFolderAndTheNextDialogOpensThere) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    Export(DataExport::LevelsCsv, out_.Path() / "levels.csv");
    Export(DataExport::Gpx, out_.Path() / "track.gpx");
    Export(DataExport::Netcdf, out_.Path() / "flight.nc");

    EXPECT_THAT(port_.messages, ElementsAre("Таблица уровней OK!", "GPX OK!", "netCDF OK!"));
    EXPECT_THAT(port_.errors, IsEmpty());
    EXPECT_EQ(out_.Listing(), "flight.nc;levels.csv;track.gpx;");
    ASSERT_EQ(port_.dialogs.size(), 3u);
    EXPECT_TRUE(port_.dialogs[0].save);
    EXPECT_EQ(port_.dialogs[0].fileName, "20081231-0630.csv");
    EXPECT_EQ(port_.dialogs[0].folder, fs::path()); // not the archive
    EXPECT_EQ(port_.dialogs[1].fileName, "20081231-0630.gpx");
    EXPECT_EQ(port_.dialogs[1].folder, out_.Path());
    EXPECT_THAT(out_.Read("levels.csv"), HasSubstr("\nprimary,1000,150,15.2,"));
    EXPECT_THAT(out_.Read("track.gpx"), HasSubstr("<time>2008-12-31T06:30:00Z</time>"));
}

TEST_F(DataExportCommand, NetcdfNamesTheFilesOfThePrimaryLoad) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    Export(DataExport::Netcdf, out_.Path() / "flight.nc");
    const std::string header =
        RunTool("ncdump -h '" + (out_.Path() / "flight.nc").string() + "'").out;
    EXPECT_THAT(header, HasSubstr(":source_files = \"20081231-0630.TAE03, 20081231-0630.prof.1, "
                                  "20081231-0630.TU, 20081231-0630.crd\" ;"));
    EXPECT_THAT(header, HasSubstr(":ground_system = \"МАРЛ и Вектор\" ;"));
    EXPECT_THAT(header, HasSubstr(":station = \"27612\" ;"));
}

TEST_F(DataExportCommand, SecondaryLevelsFollowThePrimaryOnesInTheTable) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Answer(Flight("second/20081230-0630.TAE03"), 2);
    session_->idSecondaryClick();
    Export(DataExport::LevelsCsv, out_.Path() / "levels.csv");
    const std::string table = out_.Read("levels.csv");
    EXPECT_LT(table.find("\nprimary,"), table.find("\nsecondary,"));
}

TEST_F(DataExportCommand, TrackWithoutStationSaysWhyAndWritesNothing) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    archive_.Write("marl/20081231-0630.info", "StationLattitude:\t55.7\r\n");
    Export(DataExport::Gpx, out_.Path() / "track.gpx");
    fs::remove(Flight("marl/20081231-0630.info"));
    Export(DataExport::Gpx, out_.Path() / "track.gpx");
    EXPECT_THAT(port_.messages, ElementsAre("20081231-0630.info: нет широты и долготы станции!",
                                            "20081231-0630.info отсутствует!"));
    EXPECT_EQ(out_.Listing(), "");
}

TEST_F(DataExportCommand, CancelledDialogWritesNothingAndSaysNothing) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    session_->ExportData(DataExport::LevelsCsv); // no answer: cancelled
    EXPECT_THAT(port_.messages, IsEmpty());
    EXPECT_THAT(port_.errors, IsEmpty());
    EXPECT_EQ(out_.Listing(), "");
}

TEST_F(DataExportCommand, FailedWriteIsAnErrorAndLeavesNoFile) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    Export(DataExport::Netcdf, out_.Path() / "missing" / "flight.nc");
    EXPECT_THAT(port_.messages, IsEmpty());
    ASSERT_EQ(port_.errors.size(), 1u);
    EXPECT_THAT(port_.errors[0], HasSubstr("flight.nc"));
    EXPECT_EQ(out_.Listing(), "");
}

} // namespace
} // namespace vkt
