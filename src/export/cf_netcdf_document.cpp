#include "export/cf_netcdf_document.h"

#include "export/document_file.h"
#include "export/netcdf_file.h"
#include "store/launch_time.h"
#include "version/vkt_version.h"

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace vkt {

namespace chr = std::chrono;

namespace {

struct Quantity {
    const char* name;
    const char* standardName;
    const char* units;
    const char* longName;
};

// "seconds since 2008-12-31 06:30:00", the time units of CF.
std::string SecondsSince(chr::sys_seconds origin) {
    std::string iso = UtcTimeText(origin); // 2008-12-31T06:30:00Z
    iso[10] = ' ';
    iso.pop_back();
    return "seconds since " + iso;
}

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

template <class Level>
std::vector<double> Column(std::span<const Level> levels,
                           std::function<double(const Level&)> value) {
    std::vector<double> column;
    column.reserve(levels.size());
    for (const Level& level : levels)
        column.push_back(value(level));
    return column;
}

double OrFill(const std::optional<double>& value) {
    return value.value_or(NetcdfFillValue);
}

class CfComposer {
public:
    explicit CfComposer(const CfFlight& flight) : flight_(flight) {}

    std::string Compose() {
        DefineGlobals();
        nameLength_ = file_.Dimension("name_strlen", std::max<std::size_t>(flight_.name.size(), 1));
        DefineProfile();
        if (HasTrack())
            DefineTrajectory();
        PutProfile();
        if (HasTrack())
            PutTrajectory();
        return file_.Bytes();
    }

private:
    bool HasTrack() const { return flight_.station && !flight_.radarTrack.empty(); }

    void DefineGlobals() {
        const int g = NetcdfFile::Global;
        file_.Attribute(g, "Conventions", "CF-1.8");
        file_.Attribute(g, "featureType", "profile");
        file_.Attribute(g, "title", "Radiosonde sounding " + flight_.name);
        file_.Attribute(g, "source", "radiosonde, ground system " + flight_.groundSystem);
        file_.Attribute(g, "ground_system", flight_.groundSystem);
        file_.Attribute(g, "source_files", JoinedNames(flight_.sourceFiles));
        if (flight_.launch)
            file_.Attribute(g, "launch_time", UtcTimeText(*flight_.launch));
        if (const auto& station = flight_.station) {
            char index[16];
            std::snprintf(index, sizeof index, "%05d", station->SynopticIndex);
            file_.Attribute(g, "station", index);
            file_.Attribute(g, "station_latitude", station->Latitude);
            file_.Attribute(g, "station_longitude", station->Longitude);
            file_.Attribute(g, "station_altitude", station->HeightKm * 1000.0);
        }
        if (HasTrack())
            file_.Attribute(g, "comment",
                            "The levels form the profile; the radar track is a second feature, "
                            "a single trajectory over the dimension track (cf_role "
                            "trajectory_id).");
        file_.Attribute(g, "history",
                        UtcTimeText(flight_.written) + " vktarchive " +
                            std::string(ProgramVersion) + ": exported from " + flight_.name);
    }

    int Scalar(const Quantity& quantity) {
        const int variable = file_.Variable(quantity.name, NetcdfType::Double, {});
        Describe(variable, quantity);
        return variable;
    }

    int Series(const Quantity& quantity, int dimension, const std::string& coordinates,
               bool withFill) {
        const int variable = file_.Variable(quantity.name, NetcdfType::Double, {dimension});
        Describe(variable, quantity);
        if (withFill)
            file_.FillValue(variable, NetcdfFillValue);
        if (!coordinates.empty())
            file_.Attribute(variable, "coordinates", coordinates);
        return variable;
    }

    void Describe(int variable, const Quantity& quantity) {
        if (*quantity.standardName)
            file_.Attribute(variable, "standard_name", quantity.standardName);
        file_.Attribute(variable, "long_name", quantity.longName);
        file_.Attribute(variable, "units", quantity.units);
    }

    void DefineProfile() {
        level_ = file_.Dimension("level", flight_.levels.size());
        profile_ = file_.Variable("profile", NetcdfType::Char, {nameLength_});
        file_.Attribute(profile_, "cf_role", "profile_id");
        file_.Attribute(profile_, "long_name", "flight");
        std::string coordinates;
        if (flight_.launch) {
            time_ = Scalar({"time", "time", "seconds since 1970-01-01 00:00:00", "launch time"});
            file_.Attribute(time_, "calendar", "standard");
            file_.Attribute(time_, "axis", "T");
            coordinates += "time ";
        }
        if (flight_.station) {
            latitude_ = Scalar({"latitude", "latitude", "degrees_north", "station latitude"});
            longitude_ = Scalar({"longitude", "longitude", "degrees_east", "station longitude"});
            coordinates += "latitude longitude ";
        }
        coordinates += "altitude";
        altitude_ = Series({"altitude", "geopotential_height", "m",
                            "altitude of the level (geopotential height above sea level)"},
                           level_, "", false);
        file_.Attribute(altitude_, "positive", "up");
        file_.Attribute(altitude_, "axis", "Z");
        pressure_ =
            Series({"pressure", "air_pressure", "hPa", "pressure"}, level_, coordinates, false);
        temperature_ =
            Series({"air_temperature", "air_temperature", "degree_Celsius", "air temperature"},
                   level_, coordinates, false);
        dewPoint_ = Series(
            {"dew_point_temperature", "dew_point_temperature", "degree_Celsius", "dew point"},
            level_, coordinates, true);
        humidity_ = Series(
            {"relative_humidity", "relative_humidity", "percent", "relative humidity over water"},
            level_, coordinates, true);
        speed_ =
            Series({"wind_speed", "wind_speed", "m s-1", "wind speed"}, level_, coordinates, true);
        direction_ = Series({"wind_from_direction", "wind_from_direction", "degree",
                             "direction the wind blows from, clockwise from north"},
                            level_, coordinates, true);
    }

    void DefineTrajectory() {
        const int track = file_.Dimension("track", flight_.radarTrack.size());
        trajectory_ = file_.Variable("trajectory", NetcdfType::Char, {nameLength_});
        file_.Attribute(trajectory_, "cf_role", "trajectory_id");
        file_.Attribute(trajectory_, "long_name", "radar track of the flight");
        trackTime_ = flight_.launch
                         ? Series({"track_time", "time", SecondsSince(*flight_.launch).c_str(),
                                   "time of the radar sample"},
                                  track, "", false)
                         : Series({"track_time", "", "s", "time of the radar sample since launch"},
                                  track, "", false);
        trackLatitude_ = Series({"track_latitude", "latitude", "degrees_north", "balloon latitude"},
                                track, "", false);
        trackLongitude_ =
            Series({"track_longitude", "longitude", "degrees_east", "balloon longitude"}, track, "",
                   false);
        trackAltitude_ =
            Series({"track_altitude", "altitude", "m", "balloon altitude above sea level"}, track,
                   "", false);
        file_.Attribute(trackAltitude_, "positive", "up");
        trackHeight_ =
            Series({"track_height", "height", "m", "balloon height above the launch point"}, track,
                   "track_time track_latitude track_longitude track_altitude", false);
    }

    void PutProfile() {
        const auto levels = flight_.levels;
        file_.Put(profile_, flight_.name);
        if (flight_.launch) {
            const double seconds = static_cast<double>(flight_.launch->time_since_epoch().count());
            file_.Put(time_, std::span<const double>(&seconds, 1));
        }
        if (const auto& station = flight_.station) {
            file_.Put(latitude_, std::span<const double>(&station->Latitude, 1));
            file_.Put(longitude_, std::span<const double>(&station->Longitude, 1));
        }
        using L = SoundingLevel;
        file_.Put(altitude_, Column<L>(levels, [](const L& l) { return l.z; }));
        file_.Put(pressure_, Column<L>(levels, [](const L& l) { return l.p; }));
        file_.Put(temperature_, Column<L>(levels, [](const L& l) { return l.t; }));
        file_.Put(dewPoint_, Column<L>(levels, [](const L& l) { return OrFill(l.td); }));
        file_.Put(humidity_, Column<L>(levels, [](const L& l) { return OrFill(l.rh); }));
        file_.Put(speed_, Column<L>(levels, [](const L& l) { return OrFill(l.speed); }));
        file_.Put(direction_, Column<L>(levels, [](const L& l) { return OrFill(l.dir); }));
    }

    void PutTrajectory() {
        using P = TrajectoryPoint;
        const auto track = flight_.radarTrack;
        const double stationKm = flight_.station->HeightKm;
        file_.Put(trajectory_, flight_.name);
        file_.Put(trackTime_, Column<P>(track, [](const P& p) { return p.SecondsSinceLaunch; }));
        file_.Put(trackLatitude_, Column<P>(track, [](const P& p) { return p.Latitude; }));
        file_.Put(trackLongitude_, Column<P>(track, [](const P& p) { return p.Longitude; }));
        file_.Put(trackAltitude_, Column<P>(track, [stationKm](const P& p) {
                      return (stationKm + p.HeightKm) * 1000.0;
                  }));
        file_.Put(trackHeight_, Column<P>(track, [](const P& p) { return p.HeightKm * 1000.0; }));
    }

    const CfFlight& flight_;
    NetcdfFile file_;
    int nameLength_ = -1, level_ = -1, profile_ = -1, time_ = -1, latitude_ = -1, longitude_ = -1;
    int altitude_ = -1, pressure_ = -1, temperature_ = -1, dewPoint_ = -1, humidity_ = -1;
    int speed_ = -1, direction_ = -1;
    int trajectory_ = -1, trackTime_ = -1, trackLatitude_ = -1, trackLongitude_ = -1;
    int trackAltitude_ = -1, trackHeight_ = -1;
};

} // namespace

std::string CfNetcdfBytes(const CfFlight& flight) {
    if (flight.levels.empty())
        throw std::invalid_argument("the flight has no levels to write");
    return CfComposer(flight).Compose();
}

void WriteCfNetcdf(const std::filesystem::path& document, const CfFlight& flight) {
    std::string bytes;
    try {
        bytes = CfNetcdfBytes(flight);
    } catch (const std::exception& e) {
        throw DocumentWriteError(DocumentWriteStep::Compose, document, e.what());
    }
    WriteDocument(document, bytes);
}

} // namespace vkt
