// The settings a session starts with and the configuration file keeps: the file kind
// (filter index of the flight dialog), the ascent-rate time base, the telemetry-period
// request and the static-map endpoint of the page export.
#pragma once

#include "store/file_kind.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vkt {

inline constexpr int DefaultSmoothVAscDelay = 180;
inline constexpr std::string_view DefaultStaticMapEndpoint = "https://maps.googleapis.com";

struct SessionSettings {
    vkt::FileKind FileKind = DefaultFileKind;
    int SmoothVAscDelay = DefaultSmoothVAscDelay; // seconds, 20 to 599
    bool TdRequest = false; // check mark of "Периоды телеметрии(Вектор-М)"
    std::string StaticMapEndpoint{DefaultStaticMapEndpoint}; // scheme and host
};

// |raw| modulo 600, then at least 20: 600 gives 20, -250 gives 250, 1180 gives 580.
int NormaliseSmoothVAscDelay(std::int64_t raw);

// The endpoint lands unquoted in the page's image address, so only "http://" or
// "https://" followed by a host name (letters, digits, '.', '-', an optional ":port")
// is taken; anything else gives the default endpoint.
std::string NormaliseStaticMapEndpoint(std::string_view raw);

// Every field brought into its range as above (the file kind is typed).
SessionSettings NormaliseSettings(SessionSettings settings);

} // namespace vkt
