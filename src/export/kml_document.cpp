#include "export/kml_document.h"

#include "export/document_file.h"
#include "export/markup_text.h"
#include "store/misc_lib.h"

namespace vkt {

namespace {

constexpr std::string_view KmlStartTag =
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\" "
    "xmlns:kml=\"http://www.opengis.net/kml/2.2\" xmlns:atom=\"http://www.w3.org/2005/Atom\">";

std::string Longitude(double degrees) {
    return FloatToStrTrim(10, 6, degrees);
}
std::string Latitude(double degrees) {
    return FloatToStrTrim(9, 6, degrees);
}

// Longitude, latitude and altitude in metres.
std::string CoordinateTriple(const TrajectoryPoint& point) {
    return Longitude(point.Longitude) + "," + Latitude(point.Latitude) + "," +
           FloatToStrTrim(6, 1, point.HeightKm * 1000.0);
}

} // namespace

std::string KmlDocumentText(const StationInfo& station, std::span<const TrajectoryPoint> points,
                            std::string_view baseName) {
    std::string kml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    kml += KmlStartTag;
    kml += "\n<Placemark><name>Полет радиозонда АЭ" + std::to_string(station.SynopticIndex) + ":" +
           XmlText(baseName) + "</name>\n";
    kml += "<LookAt><longitude>" + Longitude(station.Longitude) + "</longitude><latitude>" +
           Latitude(station.Latitude) +
           "</latitude><altitude>15000</altitude><range>15000</range><tilt>30</tilt>"
           "<heading>0</heading></LookAt>\n";
    kml += "<Style><LineStyle><color>ff7f00ff</color></LineStyle><PolyStyle><color>45ff55ff"
           "</color></PolyStyle></Style>\n";
    kml += "<LineString><extrude>1</extrude><tesselate>2</tesselate><altitudeMode>absolute"
           "</altitudeMode><coordinates>";
    for (const TrajectoryPoint& point : points)
        kml += CoordinateTriple(point) + "\n";
    kml += "</coordinates></LineString></Placemark></kml>";
    return kml;
}

void WriteKmlDocument(const std::filesystem::path& document, const StationInfo& station,
                      std::span<const TrajectoryPoint> points) {
    WriteDocument(document, KmlDocumentText(station, points, document.stem().string()));
}

} // namespace vkt
