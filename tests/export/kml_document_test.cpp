#include "export/kml_document.h"

#include "charts/series_catalogue.h"
#include "radar_samples.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vkt {
namespace {

const std::string Prologue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\" "
    "xmlns:gx=\"http://www.google.com/kml/ext/2.2\" xmlns:kml=\"http://www.opengis.net/kml/2.2\" "
    "xmlns:atom=\"http://www.w3.org/2005/Atom\">\n";
const std::string StyleAndLineStart =
    "<Style><LineStyle><color>ff7f00ff</color></LineStyle><PolyStyle><color>45ff55ff</color>"
    "</PolyStyle></Style>\n<LineString><extrude>1</extrude><tesselate>2</tesselate>"
    "<altitudeMode>absolute</altitudeMode><coordinates>";
const std::string Closing = "</coordinates></LineString></Placemark></kml>";

std::string LookAt(const char* longitude, const char* latitude) {
    return std::string("<LookAt><longitude>") + longitude + "</longitude><latitude>" + latitude +
           "</latitude><altitude>15000</altitude><range>15000</range><tilt>30</tilt>"
           "<heading>0</heading></LookAt>\n";
}

class KmlDocumentTest : public testing::Test {
protected:
    KmlDocumentTest() { catalogue.CreateChartSeries(); }

    std::vector<TrajectoryPoint> Points(const StationInfo& station) const {
        return TrajectoryPoints(station, RadarSeriesOf(catalogue));
    }

    // The placemark name as a conforming XML parser reads it, or "not parsed: ...".
    std::string ParsedName(const std::filesystem::path& document) const {
        // Under a plain name, so that the shell sees no quote of the flight's name.
        const std::filesystem::path copy = folder.Path() / "parse-me.xml";
        std::filesystem::copy_file(document, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        const std::filesystem::path name = folder.Path() / "parsed-name";
        const std::string command =
            "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as ET; "
            "n = ET.parse(sys.argv[1]).getroot().find('{http://www.opengis.net/kml/2.2}Placemark/"
            "{http://www.opengis.net/kml/2.2}name'); open(sys.argv[2], "
            "'wb').write(n.text.encode())\" '" +
            copy.string() + "' '" + name.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            return "not parsed: " + document.filename().string();
        return folder.Read(name.filename());
    }

    SeriesCatalogue catalogue;
    TempFolder folder;
};

TEST_F(KmlDocumentTest, SmallFlightGivesTheDocumentByteForByte) {
    AddRadarSamples(catalogue, SmallFlight);
    const StationInfo station = SmallFlightStation();
    const std::filesystem::path document = folder.Path() / "20240115-0600.kml";
    WriteKmlDocument(document, station, Points(station));
    EXPECT_EQ(folder.Read(document.filename()),
              Prologue + "<Placemark><name>Полет радиозонда АЭ27612:20240115-0600</name>\n" +
                  LookAt("37.616670", "55.750000") + StyleAndLineStart +
                  "37.616670,55.750000,187.0\n"
                  "37.616670,55.758034,450.0\n"
                  "37.662974,55.749991,750.0\n"
                  "37.425649,55.749852,1200.0\n" +
                  Closing);
}

TEST_F(KmlDocumentTest, WithoutRiseTheLineIsTheStationAlone) {
    AddRadarSamples(catalogue, {{1, 0, 10, 0.1}, {2, 0, 10, 0.2}});
    StationInfo station = SmallFlightStation();
    station.SynopticIndex = 0;     // absent from the station file
    station.Longitude = -37.61667; // an АВК-АП flight, negated
    EXPECT_EQ(KmlDocumentText(station, Points(station), "A1234"),
              Prologue + "<Placemark><name>Полет радиозонда АЭ0:A1234</name>\n" +
                  LookAt("-37.616670", "55.750000") + StyleAndLineStart +
                  "-37.616670,55.750000,187.0\n" + Closing);
}

TEST_F(KmlDocumentTest, ConformingXmlParserReadsTheNameAsGiven) {
    if (std::system("/usr/bin/python3 -c 'import xml.etree.ElementTree' 2>/dev/null") != 0)
        GTEST_SKIP() << "no python3 with its XML parser";
    AddRadarSamples(catalogue, SmallFlight);
    const StationInfo station = SmallFlightStation();
    struct Case {
        const char* fileName;
        const char* name; // as the parser gives it
    };
    for (const Case c :
         {Case{"20240115-0600.kml", "Полет радиозонда АЭ27612:20240115-0600"},
          Case{"Выпуск&<1>\"'.kml", "Полет радиозонда АЭ27612:Выпуск&<1>\"'"},
          Case{"tab\tline\x01\xFF.kml", "Полет радиозонда АЭ27612:tab\uFFFDline\uFFFD\uFFFD"}}) {
        const std::filesystem::path document = folder.Path() / c.fileName;
        WriteKmlDocument(document, station, Points(station));
        EXPECT_EQ(ParsedName(document), c.name);
    }
}

} // namespace
} // namespace vkt
