#include "export/cf_netcdf_document.h"

#include "charts/series_catalogue.h"
#include "radar_samples.h"
#include "temp_folder.h"
#include "tool_run.h"

#include <gmock/gmock.h>
#include <netcdf.h>

namespace vkt {
namespace {

namespace chr = std::chrono;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr chr::sys_seconds Launch = chr::sys_days{chr::year(2024) / 1 / 15} + chr::hours(6);

// One variable of a netCDF file, read back through the library.
std::vector<double> ReadBack(const std::filesystem::path& file, const char* variable) {
    int id = -1, var = -1, dimension = -1;
    std::size_t length = 0;
    std::vector<double> values;
    if (nc_open(file.c_str(), NC_NOWRITE, &id) != NC_NOERR)
        return values;
    if (nc_inq_varid(id, variable, &var) == NC_NOERR &&
        nc_inq_vardimid(id, var, &dimension) == NC_NOERR &&
        nc_inq_dimlen(id, dimension, &length) == NC_NOERR) {
        values.resize(length);
        if (nc_get_var_double(id, var, values.data()) != NC_NOERR)
            values.clear();
    }
    nc_close(id);
    return values;
}

class CfNetcdfDocumentTest : public testing::Test {
protected:
    CfNetcdfDocumentTest() {
        catalogue.CreateChartSeries();
        AddRadarSamples(catalogue, SmallFlight);
        sounding.levels = {{1000, 150, 15, 10, 72, 270, 10},
                           {850, 1500, 5.5, std::nullopt, std::nullopt, 180, 4.5},
                           {200, 11800, -55.25, -70, 12, std::nullopt, std::nullopt}};
        track = RadarTrackPoints(station, RadarSeriesOf(catalogue));
    }

    CfFlight Flight() const {
        return {"20240115-0600",
                sounding.levels,
                station,
                track,
                Launch,
                "МАРЛ и Вектор",
                {"20240115-0600.TAE03", "20240115-0600.prof.1"},
                Launch + chr::hours(2)};
    }

    std::filesystem::path Write(const CfFlight& flight) const {
        const std::filesystem::path document = folder.Path() / "flight.nc";
        WriteCfNetcdf(document, flight);
        return document;
    }

    std::string Header(const std::filesystem::path& document) const {
        return RunTool("ncdump -h '" + document.string() + "'").out;
    }

    StationInfo station = SmallFlightStation();
    SeriesCatalogue catalogue;
    Sounding sounding;
    std::vector<TrajectoryPoint> track;
    TempFolder folder;
};

TEST_F(CfNetcdfDocumentTest, NcdumpShowsTheClassicModelTheGlobalAttributesAndEveryVariable) {
    const auto document = Write(Flight());
    EXPECT_EQ(RunTool("ncdump -k '" + document.string() + "'").out, "netCDF-4 classic model\n");
    const std::string header = Header(document);
    for (const char* text :
         {"level = 3 ;", "track = 6 ;", ":Conventions = \"CF-1.8\" ;",
          ":featureType = \"profile\" ;", ":station = \"27612\" ;",
          ":launch_time = \"2024-01-15T06:00:00Z\" ;", ":ground_system = \"МАРЛ и Вектор\" ;",
          ":source_files = \"20240115-0600.TAE03, 20240115-0600.prof.1\" ;",
          ":history = \"2024-01-15T08:00:00Z vktarchive ", "profile:cf_role = \"profile_id\" ;",
          "trajectory:cf_role = \"trajectory_id\" ;",
          "time:units = \"seconds since 1970-01-01 00:00:00\" ;",
          "track_time:units = \"seconds since 2024-01-15 06:00:00\" ;"})
        EXPECT_THAT(header, HasSubstr(text));
    struct Expected {
        const char* variable;
        const char* standardName;
        const char* units;
    };
    for (const Expected& e :
         {Expected{"pressure", "air_pressure", "hPa"},
          Expected{"altitude", "geopotential_height", "m"},
          Expected{"air_temperature", "air_temperature", "degree_Celsius"},
          Expected{"dew_point_temperature", "dew_point_temperature", "degree_Celsius"},
          Expected{"relative_humidity", "relative_humidity", "percent"},
          Expected{"wind_speed", "wind_speed", "m s-1"},
          Expected{"wind_from_direction", "wind_from_direction", "degree"},
          Expected{"latitude", "latitude", "degrees_north"},
          Expected{"longitude", "longitude", "degrees_east"},
          Expected{"track_latitude", "latitude", "degrees_north"},
          Expected{"track_longitude", "longitude", "degrees_east"},
          Expected{"track_altitude", "altitude", "m"}}) {
        SCOPED_TRACE(e.variable);
        EXPECT_THAT(header, HasSubstr(std::string("\t\t") + e.variable + ":standard_name = \"" +
                                      e.standardName + "\" ;"));
        EXPECT_THAT(header,
                    HasSubstr(std::string("\t\t") + e.variable + ":units = \"" + e.units + "\" ;"));
    }
    EXPECT_THAT(header, HasSubstr("air_temperature:coordinates = \"time latitude longitude "
                                  "altitude\" ;"));
}

TEST_F(CfNetcdfDocumentTest, ValuesReadBackEqualTheLevelsAndTheTrack) {
    const auto document = Write(Flight());
    constexpr double Fill = NetcdfFillValue;
    EXPECT_EQ(ReadBack(document, "pressure"), (std::vector<double>{1000, 850, 200}));
    EXPECT_EQ(ReadBack(document, "altitude"), (std::vector<double>{150, 1500, 11800}));
    EXPECT_EQ(ReadBack(document, "air_temperature"), (std::vector<double>{15, 5.5, -55.25}));
    EXPECT_EQ(ReadBack(document, "dew_point_temperature"), (std::vector<double>{10, Fill, -70}));
    EXPECT_EQ(ReadBack(document, "relative_humidity"), (std::vector<double>{72, Fill, 12}));
    EXPECT_EQ(ReadBack(document, "wind_from_direction"), (std::vector<double>{270, 180, Fill}));
    EXPECT_EQ(ReadBack(document, "wind_speed"), (std::vector<double>{10, 4.5, Fill}));
    EXPECT_EQ(ReadBack(document, "track_time"), (std::vector<double>{10, 20, 30, 40, 50, 60}));
    const std::vector<double> altitude = ReadBack(document, "track_altitude");
    ASSERT_EQ(altitude.size(), 6u);
    EXPECT_DOUBLE_EQ(altitude[5], 187 + 1200); // the station's height plus the sample's
    ASSERT_EQ(ReadBack(document, "track_latitude").size(), 6u);
    EXPECT_DOUBLE_EQ(ReadBack(document, "track_latitude")[1], track[1].Latitude);
}

TEST_F(CfNetcdfDocumentTest, WithoutStationOrLaunchTimeTheLevelsStandAlone) {
    CfFlight flight = Flight();
    flight.station.reset();
    flight.radarTrack = {};
    flight.launch.reset();
    const std::string header = Header(Write(flight));
    EXPECT_THAT(header, HasSubstr("double air_temperature(level) ;"));
    EXPECT_THAT(header, HasSubstr("air_temperature:coordinates = \"altitude\" ;"));
    for (const char* absent : {"track", "latitude", "double time", ":station", ":launch_time"})
        EXPECT_THAT(header, Not(HasSubstr(absent)));
    EXPECT_THAT(header, ContainsRegex("pressure\\(level\\)"));
}

} // namespace
} // namespace vkt
