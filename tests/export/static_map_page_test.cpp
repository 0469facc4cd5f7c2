#include "export/static_map_page.h"

#include "charts/series_catalogue.h"
#include "export/document_file.h"
#include "radar_samples.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

// "Полет радиозонда АЭ" in code page 1251.
const std::string TitleStart = "<html lang=\"ru\"><head><title>\xCF\xEE\xEB\xE5\xF2 "
                               "\xF0\xE0\xE4\xE8\xEE\xE7\xEE\xED\xE4\xE0 \xC0\xDD";
const std::string MapAddress =
    "<img src=https://maps.googleapis.com/maps/api/staticmap?size=500x500&sensor=false&"
    "markers=label:0|";

class StaticMapPageTest : public testing::Test {
protected:
    StaticMapPageTest() { catalogue.CreateChartSeries(); }

    std::vector<TrajectoryPoint> Points(const StationInfo& station) const {
        return TrajectoryPoints(station, RadarSeriesOf(catalogue));
    }

    SeriesCatalogue catalogue;
    TempFolder folder;
};

TEST_F(StaticMapPageTest, SmallFlightGivesThePageByteForByte) {
    AddRadarSamples(catalogue, SmallFlight);
    const StationInfo station = SmallFlightStation();
    const std::filesystem::path page = folder.Path() / "20240115-0600.htm";
    WriteStaticMapPage(page, station, Points(station));
    EXPECT_EQ(folder.Read(page.filename()),
              TitleStart + "27612:20240115-0600</title></head><body>\r\n" + MapAddress +
                  "55.75000,37.61667&path=color:0x0000FF80|weight:5|enc:otgsIe_rdFeq@?fq@k`HZhjm@"
                  ">\r\n</body></html>\r\n");
}

TEST_F(StaticMapPageTest, WithoutRiseThePathIsTheStationAlone) {
    AddRadarSamples(catalogue, {{1, 0, 10, 0.1}});
    StationInfo station = SmallFlightStation();
    station.SynopticIndex = 0; // absent from the station file
    station.Latitude = -33.45;
    station.Longitude = -70.66667;
    EXPECT_EQ(StaticMapPageText(station, Points(station), "A1234"),
              TitleStart + "0:A1234</title></head><body>\r\n" + MapAddress +
                  "-33.45000,-70.66667&path=color:0x0000FF80|weight:5|enc:" +
                  "nedkEtainL>\r\n</body></html>\r\n");
}

TEST_F(StaticMapPageTest, EndpointIsTheGivenSchemeAndHost) {
    const StationInfo station = SmallFlightStation();
    const std::string page =
        StaticMapPageText(station, Points(station), "A", "http://maps.local:8080");
    EXPECT_NE(page.find("\r\n<img src=http://maps.local:8080/maps/api/staticmap?size=500x500&"),
              std::string::npos);
}

TEST_F(StaticMapPageTest, FlightNameCannotBreakThePage) {
    const StationInfo station = SmallFlightStation();
    const std::string page = StaticMapPageText(station, Points(station), "A&B</title>\r\nЖ");
    EXPECT_NE(page.find(":A&amp;B&lt;/title&gt;&#65533;&#65533;\xC6</title></head><body>\r\n"),
              std::string::npos)
        << page;
}

TEST_F(StaticMapPageTest, CoordinateBeyondThePathEncodingWritesNothing) {
    StationInfo station = SmallFlightStation();
    station.Latitude = 1e9;
    const std::filesystem::path page = folder.Write("A.htm", "earlier page");
    try {
        WriteStaticMapPage(page, station, Points(station));
        ADD_FAILURE() << "a latitude of 1e9 degrees was encoded";
    } catch (const DocumentWriteError& e) {
        EXPECT_EQ(e.Step(), DocumentWriteStep::Compose);
    }
    EXPECT_EQ(folder.Read("A.htm"), "earlier page");
}

} // namespace
} // namespace vkt
