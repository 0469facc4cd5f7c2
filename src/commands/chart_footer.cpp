#include "commands/chart_footer.h"

#include "export/station_info.h"
#include "flights/flight_files.h"
#include "store/misc_lib.h"

#include <exception>

namespace vkt {
namespace {

constexpr const char* kSeparator = "  ·  ";

std::string StationText(const StationInfo& station) {
    std::string text = "станция";
    if (station.SynopticIndex != 0)
        text += ' ' + std::to_string(station.SynopticIndex);
    if (station.Located())
        text += " (" + FloatToStrTrim(0, 4, station.Latitude) + "°, " +
                FloatToStrTrim(0, 4, station.Longitude) + "°)";
    return text;
}

std::string StationOf(const SoundingStore& store) {
    const auto file = PrimaryStationFile(store);
    if (!file)
        return {};
    try {
        const auto station = ReadStationInfo(*file);
        return station ? StationText(*station) : std::string();
    } catch (const std::exception&) {
        return {}; // the chart is saved without the station
    }
}

} // namespace

std::string ChartFooter(const SoundingStore& store, bool secondaryShown) {
    if (store.PrimaryFileName.empty())
        return {};
    std::string footer = store.PrimaryFileName;
    if (const std::string station = StationOf(store); !station.empty())
        footer += kSeparator + station;
    if (secondaryShown && !store.SecondaryFileName.empty())
        footer += std::string(kSeparator) + "вторичный: " + store.SecondaryFileName;
    return footer;
}

} // namespace vkt
