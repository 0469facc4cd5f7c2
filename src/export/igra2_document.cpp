#include "export/igra2_document.h"

#include "export/document_file.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace vkt {

namespace chr = std::chrono;

namespace {

constexpr long Missing = -9999;

// Data sources of the header: the station's own processed levels; no level without
// pressure is written.
constexpr std::string_view PressureLevelSource = "vktarchv";
constexpr std::string_view NonPressureLevelSource = "        ";

long Rounded(double value) {
    return std::lround(value);
}

// A value that does not fit its five columns (a damaged level) is written as missing.
long Fitted(long value) {
    return value > -10000 && value < 100000 ? value : Missing;
}

long Tenths(const std::optional<double>& value) {
    return value ? Fitted(Rounded(*value * 10.0)) : Missing;
}

// Elapsed time as the format counts it: minutes and seconds, MMMSS.
long ElapsedTime(const std::optional<double>& seconds) {
    if (!seconds || *seconds < 0)
        return Missing;
    const long whole = Rounded(*seconds);
    const long minutes = whole / 60;
    if (minutes > 999)
        return Missing;
    return minutes * 100 + whole % 60;
}

char MajorLevelType(const ExchangeLevel& level) {
    return (level.significance & StandardLevel) ? '1' : '2';
}

char MinorLevelType(const ExchangeLevel& level) {
    if (level.significance & SurfaceLevel)
        return '1';
    if (level.significance & TropopauseLevel)
        return '2';
    return '0';
}

std::string DataRecord(const ExchangeLevel& out) {
    const SoundingLevel& l = out.level;
    const bool wind = l.dir && l.speed;
    const std::optional<double> depression =
        l.td ? std::optional<double>(l.t - *l.td) : std::nullopt;
    const long pressure = Rounded(l.p * 100.0);
    char line[128];
    std::snprintf(line, sizeof line, "%c%c %5ld %6ld %5ld %5ld %5ld %5ld %5ld %5ld\n",
                  MajorLevelType(out), MinorLevelType(out), ElapsedTime(out.secondsSinceLaunch),
                  pressure > 0 && pressure < 1000000 ? pressure : Missing, Fitted(Rounded(l.z)),
                  Tenths(l.t), Tenths(l.rh), Tenths(depression),
                  wind ? Fitted(Rounded(*l.dir)) : Missing, wind ? Tenths(l.speed) : Missing);
    // PFLAG, ZFLAG and TFLAG stand right after their values: blank, as no climatological
    // check of the archive's has passed these values.
    return line;
}

long Degrees4(const std::optional<StationInfo>& station, double StationInfo::*coordinate) {
    return station ? Rounded(*station.*coordinate * 10000.0) : Missing;
}

std::string HeaderRecord(const ExchangeFlight& flight) {
    const chr::sys_seconds launch = *flight.launch;
    const chr::sys_seconds nominal = flight.nominal.value_or(NominalHourOf(launch));
    const chr::year_month_day date{chr::floor<chr::days>(nominal)};
    const chr::hh_mm_ss hour{nominal - chr::floor<chr::days>(nominal)};
    const chr::hh_mm_ss release{launch - chr::floor<chr::days>(launch)};
    char line[160];
    std::snprintf(
        line, sizeof line, "#%s %04d %02u %02u %02ld %02ld%02ld %4zu %s %s %7ld %8ld\n",
        Igra2StationId(*flight.wmoIndex).c_str(), static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<long>(hour.hours().count()), static_cast<long>(release.hours().count()),
        static_cast<long>(release.minutes().count()), flight.levels.size(),
        std::string(PressureLevelSource).c_str(), std::string(NonPressureLevelSource).c_str(),
        Degrees4(flight.station, &StationInfo::Latitude),
        Degrees4(flight.station, &StationInfo::Longitude));
    return line;
}

} // namespace

std::string Igra2StationId(int wmoIndex) {
    char id[16];
    std::snprintf(id, sizeof id, "%sM%08d", std::string(Igra2CountryCode).c_str(), wmoIndex);
    return id;
}

std::string Igra2SoundingText(const ExchangeFlight& flight) {
    if (!flight.wmoIndex || *flight.wmoIndex <= 0 || *flight.wmoIndex > 99999)
        throw Igra2Unwritable(Igra2Gap::StationIndex, flight.name + ": no WMO station index");
    if (!flight.launch)
        throw Igra2Unwritable(Igra2Gap::LaunchTime, flight.name + ": no launch date and time");
    if (flight.levels.size() > 9999)
        throw Igra2Unwritable(Igra2Gap::LevelCount, flight.name + ": more than 9999 levels");
    std::string text = HeaderRecord(flight);
    for (const ExchangeLevel& level : flight.levels)
        text += DataRecord(level);
    return text;
}

void WriteIgra2Document(const std::filesystem::path& document,
                        std::span<const ExchangeFlight> flights) {
    std::string text;
    for (const ExchangeFlight& flight : flights)
        text += Igra2SoundingText(flight);
    WriteDocument(document, text);
}

} // namespace vkt
