#include "flight_session.h"

#include "store/code_page.h"
#include "tool_run.h"

#include <gmock/gmock.h>

#include <map>

namespace vkt {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Every file of the folder (recursively) with its bytes.
std::map<std::string, std::string> FolderBytes(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        if (entry.is_regular_file()) {
            const fs::path relative = fs::relative(entry.path(), folder.Path());
            files[relative.string()] = folder.Read(relative);
        }
    return files;
}

class TrajectoryExport : public FlightSession {};

// The station 27612 at 55.75 N 37.61667 E, 150 m; the profile rises 0.30, 0.40 and
// 0.40 km over the last point taken at 260 m east, 707 m south and 2165 m west.
TEST_F(TrajectoryExport, StaticMapPageOfASmallFlight) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    session_->idGMStaticClick();

    EXPECT_THAT(port_.messages, ElementsAre("Google статика  OK!"));
    EXPECT_THAT(port_.errors, IsEmpty());
    const std::string page = Cp1251ToUtf8(archive_.Read("marl/20081231-0630.htm"));
    EXPECT_THAT(page,
                StartsWith("<html lang=\"ru\"><head><title>Полет радиозонда "
                           "АЭ27612:20081231-0630</title></head><body>\r\n"
                           "<img src=https://maps.googleapis.com/maps/api/staticmap?size=500x500"
                           "&sensor=false&markers=label:0|55.75000,37.61667"
                           "&path=color:0x0000FF80|weight:5|enc:otgsIe_rdF?}Xvf@|Xuf@fwE>\r\n"
                           "</body></html>"));
}

TEST_F(TrajectoryExport, KmlDocumentOfASmallFlight) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Reset();
    session_->idKMLClick();

    EXPECT_THAT(port_.messages, ElementsAre("KML OK!"));
    const std::string kml = archive_.Read("marl/20081231-0630.kml");
    EXPECT_THAT(kml, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><kml "));
    const auto placemark = kml.find("<Placemark>");
    ASSERT_NE(placemark, std::string::npos);
    EXPECT_EQ(kml.substr(placemark),
              "<Placemark><name>Полет радиозонда АЭ27612:20081231-0630</name>\n"
              "<LookAt><longitude>37.616670</longitude><latitude>55.750000</latitude>"
              "<altitude>15000</altitude><range>15000</range><tilt>30</tilt><heading>0</heading>"
              "</LookAt>\n"
              "<Style><LineStyle><color>ff7f00ff</color></LineStyle><PolyStyle><color>45ff55ff"
              "</color></PolyStyle></Style>\n"
              "<LineString><extrude>1</extrude><tesselate>2</tesselate><altitudeMode>absolute"
              "</altitudeMode><coordinates>37.616670,55.750000,150.0\n"
              "37.620825,55.750000,450.0\n"
              "37.616670,55.743641,850.0\n"
              "37.582074,55.749995,1250.0\n"
              "</coordinates></LineString></Placemark></kml>");
}

TEST_F(TrajectoryExport, AvkApLongitudeIsNegated) {
    archive_.Write("avkap/20090101-1200.info",
                   "StationLongitude:\t37.61667\r\nStationLattitude:\t55.75\r\n");
    LoadPrimary("avkap/20090101-1200.TAE3", 1);
    session_->idGMStaticClick();
    EXPECT_THAT(archive_.Read("avkap/20090101-1200.htm"),
                ::testing::HasSubstr("markers=label:0|55.75000,-37.61667&"));
}

// The station's longitude follows the kind that read the primary flight, not the dialog
// entry a later secondary load chose: every document of an АВК-АП flight keeps the
// negated longitude after a МАРЛ secondary under entry 2.
TEST_F(TrajectoryExport, EveryDocumentKeepsThePrimaryKindAfterASecondaryOfAnother) {
    archive_.Write("avkap/20090101-1200.info",
                   "StationLongitude:\t37.61667\r\nStationLattitude:\t55.75\r\n");
    LoadPrimary("avkap/20090101-1200.TAE3", 1);
    port_.Answer(Flight("second/20081230-0630.TAE03"), 2);
    session_->idSecondaryClick();
    ASSERT_EQ(session_->FileKind(), FileKind::MarlVektor); // the dialog's entry moved on
    TempFolder out;
    session_->idKMLClick();
    session_->idGMStaticClick();
    port_.Answer(out.Path() / "track.gpx");
    session_->ExportData(DataExport::Gpx);
    port_.Answer(out.Path() / "flight.nc");
    session_->ExportData(DataExport::Netcdf);
    ASSERT_THAT(port_.errors, IsEmpty());

    const struct {
        std::string document;
        std::string longitude;
    } documents[] = {
        {archive_.Read("avkap/20090101-1200.kml"), "<longitude>-37.616670</longitude>"},
        {archive_.Read("avkap/20090101-1200.htm"), "markers=label:0|55.75000,-37.61667&"},
        {out.Read("track.gpx"), "lon=\"-37.61667"},
        {RunTool("ncdump -h '" + (out.Path() / "flight.nc").string() + "'").out,
         ":station_longitude = -37.61667"},
    };
    for (const auto& [document, longitude] : documents)
        EXPECT_THAT(document, ::testing::HasSubstr(longitude)) << document.substr(0, 300);
    EXPECT_THAT(documents[3].document, ::testing::HasSubstr(":ground_system = \"АВК-АП\" ;"));
}

TEST_F(TrajectoryExport, MissingOrUnlocatedStationEndsSilently) {
    LoadPrimary("raw/20081231-0630.RAW", 3);
    port_.Reset();
    session_->idKMLClick(); // no station file
    archive_.Write("raw/20081231-0630.info",
                   "StationLongitude: 37.6\r\nStationLattitude:\t55.7\r\n");
    session_->idGMStaticClick(); // a blank instead of the tab: no longitude
    EXPECT_THAT(port_.messages, IsEmpty());
    EXPECT_THAT(port_.errors, IsEmpty());
    EXPECT_FALSE(fs::exists(Flight("raw/20081231-0630.kml")));
    EXPECT_FALSE(fs::exists(Flight("raw/20081231-0630.htm")));
}

TEST_F(TrajectoryExport, BadStationValueIsAnErrorWithoutOutput) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    archive_.Write("marl/20081231-0630.info",
                   "StationLongitude:\t37,6\r\nStationLattitude:\t55.7\r\n");
    port_.Reset();
    session_->idKMLClick();
    EXPECT_THAT(port_.messages, IsEmpty());
    EXPECT_EQ(port_.errors.size(), 1u);
    EXPECT_FALSE(fs::exists(Flight("marl/20081231-0630.kml")));
}

TEST_F(TrajectoryExport, FailedWriteShowsTheFailureThenTheError) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    fs::create_directory(Flight("marl/20081231-0630.kml")); // cannot be replaced by a file
    port_.Reset();
    session_->idKMLClick();
    EXPECT_THAT(port_.messages, ElementsAre("KML ашипка!"));
    EXPECT_EQ(port_.errors.size(), 1u);
}

TEST_F(TrajectoryExport, FailedPageKeepsTheEarlierOne) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    session_->idGMStaticClick();
    const std::string earlier = archive_.Read("marl/20081231-0630.htm");
    // a latitude that the map path cannot encode
    archive_.Write("marl/20081231-0630.info",
                   "StationLongitude:\t37.6\r\nStationLattitude:\t1e9\r\n");
    port_.Reset();
    session_->idGMStaticClick();
    EXPECT_THAT(port_.messages, ElementsAre("Google статика ашипка!"));
    EXPECT_EQ(port_.errors.size(), 1u);
    EXPECT_EQ(archive_.Read("marl/20081231-0630.htm"), earlier);
}

TEST_F(TrajectoryExport, FlightNameIsEscapedInTheDocuments) {
    for (const char* extension : {".TAE03", ".prof.1", ".info"})
        archive_.Write(std::string("amp/A&B<1>-0630") + extension,
                       archive_.Read(std::string("marl/20081231-0630") + extension));
    LoadPrimary("amp/A&B<1>-0630.TAE03", 2);
    session_->idKMLClick();
    session_->idGMStaticClick();
    EXPECT_THAT(
        archive_.Read("amp/A&B<1>-0630.kml"),
        ::testing::HasSubstr("<name>Полет радиозонда АЭ27612:A&amp;B&lt;1&gt;-0630</name>"));
    EXPECT_THAT(
        Cp1251ToUtf8(archive_.Read("amp/A&B<1>-0630.htm")),
        ::testing::HasSubstr("<title>Полет радиозонда АЭ27612:A&amp;B&lt;1&gt;-0630</title>"));
}

TEST_F(TrajectoryExport, DocumentsGoBesideThePrimaryFlightAfterOtherDialogs) {
    LoadPrimary("marl/20081231-0630.TAE03", 2);
    port_.Answer(Flight("avkm/KN123456.789"));
    session_->idSecondaryMClick();
    session_->idKMLClick();
    EXPECT_TRUE(fs::exists(Flight("marl/20081231-0630.kml")));
    EXPECT_FALSE(fs::exists(Flight("avkm/20081231-0630.kml")));
}

TEST_F(TrajectoryExport, ArchiveIsOnlyReadByAFullSession) {
    const auto before = FolderBytes(archive_);
    SessionSettings settings;
    settings.TdRequest = true;
    Restart(settings);
    port_.Answer(Flight("marl/20081231-0630.TAE03"), 2);
    port_.Answer(Flight("marl/20081231-0700.TD"));
    session_->idPrimaryAroundClick(MenuItem::idPrimary);
    port_.Answer(Flight("second/20081230-0630.TAE03"));
    session_->idSecondaryClick();
    port_.Answer(Flight("avkm/KN123456.789"));
    session_->idSecondaryMClick();
    port_.Answer(Flight("lot/RESULT/A0011231.EDT"));
    port_.Answer(Flight("lot/DATA/A0011231.CR1"));
    session_->idSecondaryLOTClick();
    session_->idClearSecondaryClick();
    session_->idGMStaticClick();
    session_->idKMLClick();
    ASSERT_THAT(port_.errors, IsEmpty());

    auto after = FolderBytes(archive_);
    EXPECT_EQ(after.erase("marl/20081231-0630.htm"), 1u);
    EXPECT_EQ(after.erase("marl/20081231-0630.kml"), 1u);
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace vkt
