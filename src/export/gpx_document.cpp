#include "export/gpx_document.h"

#include "export/document_file.h"
#include "export/markup_text.h"
#include "store/launch_time.h"
#include "store/misc_lib.h"
#include "version/vkt_version.h"

#include <cmath>

namespace vkt {

namespace chr = std::chrono;

namespace {

std::string TimeElement(chr::sys_seconds launch, double secondsSinceLaunch) {
    const auto offset = chr::milliseconds(std::llround(secondsSinceLaunch * 1000.0));
    return "<time>" + UtcTimeText(launch + offset) + "</time>";
}

// A track point: the attributes lat and lon, then the elements ele and time in the
// order of the GPX 1.1 schema.
std::string TrackPoint(const TrajectoryPoint& point, double elevationM,
                       std::optional<chr::sys_seconds> launch) {
    std::string text = "<trkpt lat=\"" + FloatToStrTrim(9, 6, point.Latitude) + "\" lon=\"" +
                       FloatToStrTrim(10, 6, point.Longitude) + "\"><ele>" +
                       FloatToStrTrim(6, 1, elevationM) + "</ele>";
    if (launch)
        text += TimeElement(*launch, point.SecondsSinceLaunch);
    return text + "</trkpt>\n";
}

} // namespace

std::string GpxDocumentText(const StationInfo& station, std::span<const TrajectoryPoint> points,
                            std::string_view flightName, std::optional<chr::sys_seconds> launch) {
    const std::string name =
        "Полет радиозонда АЭ" + std::to_string(station.SynopticIndex) + ":" + XmlText(flightName);
    std::string gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    gpx += "<gpx version=\"1.1\" creator=\"vktarchive " + std::string(ProgramVersion) +
           "\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
           "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n";
    gpx += "<metadata><name>" + name + "</name>";
    if (launch)
        gpx += TimeElement(*launch, 0);
    gpx += "</metadata>\n";
    gpx += "<trk><name>" + name + "</name><trkseg>\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The station stands at its height above sea level; the balloon above it.
        const double aboveSeaKm =
            i == 0 ? points[i].HeightKm : station.HeightKm + points[i].HeightKm;
        gpx += TrackPoint(points[i], aboveSeaKm * 1000.0, launch);
    }
    gpx += "</trkseg></trk>\n</gpx>\n";
    return gpx;
}

void WriteGpxDocument(const std::filesystem::path& document, const StationInfo& station,
                      std::span<const TrajectoryPoint> points, std::string_view flightName,
                      std::optional<chr::sys_seconds> launch) {
    WriteDocument(document, GpxDocumentText(station, points, flightName, launch));
}

} // namespace vkt
