#include "commands/session_settings.h"

#include <cctype>

namespace vkt {

int NormaliseSmoothVAscDelay(std::int64_t raw) {
    constexpr std::int64_t span = 600;
    constexpr int shortest = 20;
    const std::int64_t magnitude = raw < 0 ? -(raw % span) : raw % span;
    return magnitude < shortest ? shortest : static_cast<int>(magnitude);
}

namespace {

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
}

// host[:port] with a non-empty host and, if given, a port of 1 to 5 digits.
bool IsHostAndPort(std::string_view s) {
    const auto colon = s.find(':');
    const std::string_view host = s.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-')
        return false;
    for (char c : host)
        if (!IsHostCharacter(c))
            return false;
    if (colon == std::string_view::npos)
        return true;
    const std::string_view port = s.substr(colon + 1);
    if (port.empty() || port.size() > 5)
        return false;
    for (char c : port)
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return false;
    return true;
}

} // namespace

std::string NormaliseStaticMapEndpoint(std::string_view raw) {
    std::string_view rest = raw;
    while (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);
    for (std::string_view scheme : {"https://", "http://"})
        if (rest.substr(0, scheme.size()) == scheme && IsHostAndPort(rest.substr(scheme.size())))
            return std::string(rest);
    return std::string(DefaultStaticMapEndpoint);
}

SessionSettings NormaliseSettings(SessionSettings settings) {
    settings.SmoothVAscDelay = NormaliseSmoothVAscDelay(settings.SmoothVAscDelay);
    settings.StaticMapEndpoint = NormaliseStaticMapEndpoint(settings.StaticMapEndpoint);
    return settings;
}

} // namespace vkt
