#include "export/static_map_page.h"

#include "export/document_file.h"
#include "export/markup_text.h"
#include "export/polyline.h"
#include "store/code_page.h"
#include "store/misc_lib.h"

#include <stdexcept>

namespace vkt {

std::string StaticMapPageText(const StationInfo& station, std::span<const TrajectoryPoint> points,
                              std::string_view baseName, std::string_view endpoint) {
    std::string page = "<html lang=\"ru\"><head><title>Полет радиозонда АЭ";
    page += std::to_string(station.SynopticIndex) + ":" + HtmlTextForCp1251(baseName);
    page += "</title></head><body>\r\n";
    page += "<img src=";
    page += endpoint;
    page += "/maps/api/staticmap?size=500x500&sensor=false&markers=label:0|";
    page += FloatToStrTrim(9, 5, station.Latitude) + "," + FloatToStrTrim(10, 5, station.Longitude);
    page += "&path=color:0x0000FF80|weight:5|enc:" + EncodePolyline(points) + ">\r\n";
    page += "</body></html>\r\n";
    return Utf8ToCp1251(page);
}

void WriteStaticMapPage(const std::filesystem::path& page, const StationInfo& station,
                        std::span<const TrajectoryPoint> points, std::string_view endpoint) {
    std::string text;
    try {
        text = StaticMapPageText(station, points, page.stem().string(), endpoint);
    } catch (const std::out_of_range& e) {
        throw DocumentWriteError(DocumentWriteStep::Compose, page, e.what());
    }
    WriteDocument(page, text);
}

} // namespace vkt
