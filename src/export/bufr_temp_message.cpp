#include "export/bufr_temp_message.h"

#include "export/document_file.h"

#include <eccodes.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace vkt {

namespace chr = std::chrono;

namespace {

// Tables of the 2024 master version: 3 09 052 and every element it expands to.
constexpr long MasterTablesVersion = 39;
constexpr long VerticalSoundingsCategory = 2; // common code table C-13
constexpr long FixedLandTempSubCategory = 4;  // upper-air TEMP from a fixed land station
constexpr long TempHighResolutionSequence = 309052;
// Common code table C-11: no originating centre (the station itself writes the message).
constexpr long NoCentre = 65535;
constexpr long LaunchTimeSignificance = 18; // code table 0 08 021
constexpr double KelvinOffset = 273.15;
// The coding range of 0 04 086 (reference -8192, 15 bits) and 0 10 009 (-1000, 17 bits).
constexpr double LongestTimePeriod = 24575;
constexpr double HighestGeopotential = 130071;

void SilentLog(const codes_context*, int, const char*) {}

void QuietLibrary() {
    static std::once_flag once;
    std::call_once(once,
                   [] { codes_context_set_logging_proc(codes_context_get_default(), SilentLog); });
}

struct HandleDeleter {
    void operator()(codes_handle* h) const { codes_handle_delete(h); }
};
using Handle = std::unique_ptr<codes_handle, HandleDeleter>;

void Check(int status, std::string_view what) {
    if (status != CODES_SUCCESS)
        throw BufrEncodeError(std::string(what) + ": " + codes_get_error_message(status));
}

class TempEncoder {
public:
    explicit TempEncoder(const ExchangeFlight& flight) : flight_(flight) {}

    std::string Encode() {
        if (flight_.levels.empty())
            throw BufrEncodeError(flight_.name + ": no levels to encode");
        QuietLibrary();
        handle_.reset(codes_bufr_handle_new_from_samples(nullptr, "BUFR4"));
        if (!handle_)
            throw BufrEncodeError("cannot create a BUFR message from the library's sample");
        SetSections();
        SetDescriptors();
        SetLaunchSite();
        SetLevels();
        Long("pack", 1);
        const void* message = nullptr;
        std::size_t size = 0;
        Check(codes_get_message(handle_.get(), &message, &size), "message");
        return {static_cast<const char*>(message), size};
    }

private:
    void Long(const char* key, long value) {
        Check(codes_set_long(handle_.get(), key, value), key);
    }
    void Double(const char* key, double value) {
        Check(codes_set_double(handle_.get(), key, value), key);
    }
    void Doubles(const char* key, const std::vector<double>& values) {
        Check(codes_set_double_array(handle_.get(), key, values.data(), values.size()), key);
    }
    void Longs(const char* key, const std::vector<long>& values) {
        Check(codes_set_long_array(handle_.get(), key, values.data(), values.size()), key);
    }

    void SetSections() {
        Long("edition", 4);
        Long("masterTableNumber", 0);
        Long("bufrHeaderCentre", NoCentre);
        Long("bufrHeaderSubCentre", 0);
        Long("masterTablesVersionNumber", MasterTablesVersion);
        Long("localTablesVersionNumber", 0);
        Long("dataCategory", VerticalSoundingsCategory);
        Long("internationalDataSubCategory", FixedLandTempSubCategory);
        if (flight_.launch) {
            const chr::sys_days day = chr::floor<chr::days>(*flight_.launch);
            const chr::year_month_day date{day};
            const chr::hh_mm_ss time{*flight_.launch - day};
            Long("typicalYear", static_cast<int>(date.year()));
            Long("typicalMonth", static_cast<unsigned>(date.month()));
            Long("typicalDay", static_cast<unsigned>(date.day()));
            Long("typicalHour", time.hours().count());
            Long("typicalMinute", time.minutes().count());
            Long("typicalSecond", time.seconds().count());
        }
        Long("numberOfSubsets", 1);
        Long("observedData", 1);
        Long("compressedData", 0);
    }

    // The levels go into the extended delayed replication of 3 03 054; the wind-shear
    // replication of 3 03 051 is empty.
    void SetDescriptors() {
        Longs("inputExtendedDelayedDescriptorReplicationFactor",
              {static_cast<long>(flight_.levels.size())});
        Longs("inputDelayedDescriptorReplicationFactor", {0});
        Long("unexpandedDescriptors", TempHighResolutionSequence);
    }

    void SetLaunchSite() {
        if (flight_.wmoIndex) {
            Long("blockNumber", *flight_.wmoIndex / 1000);
            Long("stationNumber", *flight_.wmoIndex % 1000);
        }
        if (flight_.radiosondeType)
            Long("radiosondeType", *flight_.radiosondeType);
        if (flight_.launch) {
            const chr::sys_days day = chr::floor<chr::days>(*flight_.launch);
            const chr::year_month_day date{day};
            const chr::hh_mm_ss time{*flight_.launch - day};
            Long("timeSignificance", LaunchTimeSignificance);
            Long("year", static_cast<int>(date.year()));
            Long("month", static_cast<unsigned>(date.month()));
            Long("day", static_cast<unsigned>(date.day()));
            Long("hour", time.hours().count());
            Long("minute", time.minutes().count());
            Double("second", static_cast<double>(time.seconds().count()));
        }
        if (flight_.station) {
            Double("latitude", flight_.station->Latitude);
            Double("longitude", flight_.station->Longitude);
            Double("heightOfStationGroundAboveMeanSeaLevel", flight_.station->HeightKm * 1000.0);
            Double("height", flight_.station->HeightKm * 1000.0);
        }
    }

    static double OrMissing(const std::optional<double>& value) {
        return value.value_or(CODES_MISSING_DOUBLE);
    }

    std::optional<double> Displacement(const std::optional<double>& at,
                                       double StationInfo::*from) const {
        if (!at || !flight_.station)
            return std::nullopt;
        return *at - *flight_.station.*from;
    }

    void SetLevels() {
        std::vector<double> time, significance, p, z, dLat, dLon, t, td, dir, speed;
        for (const ExchangeLevel& out : flight_.levels) {
            const SoundingLevel& l = out.level;
            const bool wind = l.dir && l.speed;
            const bool timed = out.secondsSinceLaunch && *out.secondsSinceLaunch >= 0 &&
                               *out.secondsSinceLaunch <= LongestTimePeriod;
            time.push_back(timed ? std::round(*out.secondsSinceLaunch) : CODES_MISSING_DOUBLE);
            significance.push_back(out.significance);
            p.push_back(l.p * 100.0);
            z.push_back(l.z <= HighestGeopotential ? std::round(l.z) : CODES_MISSING_DOUBLE);
            dLat.push_back(OrMissing(Displacement(out.latitude, &StationInfo::Latitude)));
            dLon.push_back(OrMissing(Displacement(out.longitude, &StationInfo::Longitude)));
            t.push_back(l.t + KelvinOffset);
            td.push_back(l.td ? *l.td + KelvinOffset : CODES_MISSING_DOUBLE);
            dir.push_back(wind ? std::round(*l.dir) : CODES_MISSING_DOUBLE);
            speed.push_back(wind ? *l.speed : CODES_MISSING_DOUBLE);
        }
        Doubles("timePeriod", time);
        Doubles("extendedVerticalSoundingSignificance", significance);
        Doubles("pressure", p);
        Doubles("nonCoordinateGeopotentialHeight", z);
        Doubles("latitudeDisplacement", dLat);
        Doubles("longitudeDisplacement", dLon);
        Doubles("airTemperature", t);
        Doubles("dewpointTemperature", td);
        Doubles("windDirection", dir);
        Doubles("windSpeed", speed);
    }

    const ExchangeFlight& flight_;
    Handle handle_;
};

} // namespace

std::string BufrTempBytes(const ExchangeFlight& flight) {
    return TempEncoder(flight).Encode();
}

void WriteBufrTemp(const std::filesystem::path& document, const ExchangeFlight& flight) {
    std::string bytes;
    try {
        bytes = BufrTempBytes(flight);
    } catch (const BufrEncodeError& error) {
        throw DocumentWriteError(DocumentWriteStep::Compose, document, error.what());
    }
    WriteDocument(document, bytes);
}

} // namespace vkt
