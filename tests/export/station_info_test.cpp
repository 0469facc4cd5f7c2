#include "export/station_info.h"

#include "store/errors.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

const std::filesystem::path Fixtures{VKT_FIXTURES};

struct StationCase {
    const char* file;
    double heightKm;
    int synopticIndex;
    double longitude;
    double latitude;
};

class ReadStationInfoCases : public testing::TestWithParam<StationCase> {};

TEST_P(ReadStationInfoCases, TakesTheEntriesOverTheDefaults) {
    const StationCase& c = GetParam();
    const std::optional<StationInfo> station = ReadStationInfo(Fixtures / c.file);
    ASSERT_TRUE(station.has_value());
    EXPECT_DOUBLE_EQ(station->HeightKm, c.heightKm);
    EXPECT_EQ(station->SynopticIndex, c.synopticIndex);
    EXPECT_DOUBLE_EQ(station->Longitude, c.longitude);
    EXPECT_DOUBLE_EQ(station->Latitude, c.latitude);
}

INSTANTIATE_TEST_SUITE_P(
    StationFiles, ReadStationInfoCases,
    testing::Values(
        StationCase{"station_complete.info", 0.187, 27612, 37.61667, 55.75},
        StationCase{"station_without_height.info", 0.0, 0, 37.61667, 55.75},
        // A blank instead of the tab after the colon: not the longitude key.
        StationCase{"station_longitude_blank_after_colon.info", 0.187, 0, -999.0, 55.75},
        StationCase{"station_repeated_key.info", 0.0, 0, 37.61667, 55.75},
        StationCase{"station_lf_only_no_final_line_end.info", 0.0, 27612, 37.61667, 55.75},
        // Keys match only at the line start and with their letter case.
        StationCase{"station_keys_not_at_line_start.info", 0.0, 0, -999.0, -99.0},
        StationCase{"station_empty.info", 0.0, 0, -999.0, -99.0}));

TEST(ReadStationInfo, MissingFileGivesNoStation) {
    EXPECT_FALSE(ReadStationInfo(Fixtures / "no_such_station.info").has_value());
}

TEST(ReadStationInfo, ValueThatIsNotANumberRaisesConversionError) {
    for (const char* file : {"station_height_with_unit.info", "station_fractional_index.info",
                             "station_decimal_comma.info"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(ReadStationInfo(Fixtures / file), ConversionError);
    }
}

TEST(ReadStationInfo, FolderInPlaceOfTheFileRaisesAnError) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "A.info");
    EXPECT_THROW(ReadStationInfo(folder.Path() / "A.info"), std::exception);
}

TEST(StationLocated, NeedsBothCoordinatesAboveTheirMissingMarks) {
    struct Case {
        double latitude;
        double longitude;
        bool located;
    };
    for (const Case c :
         {Case{-98.0, 37.0, true}, Case{-98.5, 37.0, false}, Case{55.75, -990.0, true},
          Case{55.75, -990.5, false}, Case{-99.0, -999.0, false}}) {
        StationInfo station;
        station.Latitude = c.latitude;
        station.Longitude = c.longitude;
        EXPECT_EQ(station.Located(), c.located) << c.latitude << " " << c.longitude;
    }
}

TEST(StationForExport, NegatesTheLongitudeOfAvkApFlightsOnly) {
    const std::filesystem::path file = Fixtures / "station_complete.info";
    for (FileKind kind : AllFileKinds) {
        const std::optional<StationInfo> station = StationForExport(file, kind);
        ASSERT_TRUE(station.has_value());
        EXPECT_DOUBLE_EQ(station->Longitude, kind == FileKind::AvkAp ? -37.61667 : 37.61667)
            << FilterIndexOf(kind);
        EXPECT_DOUBLE_EQ(station->Latitude, 55.75);
    }
}

TEST(StationForExport, MissingFileOrUnlocatedStationEndsTheExport) {
    EXPECT_FALSE(
        StationForExport(Fixtures / "no_such_station.info", FileKind::MarlVektor).has_value());
    EXPECT_FALSE(StationForExport(Fixtures / "station_longitude_blank_after_colon.info",
                                  FileKind::MarlVektor));
    EXPECT_FALSE(StationForExport(Fixtures / "station_empty.info", FileKind::AvkAp));
}

TEST(StationForExport, BadNumberPassesToTheCaller) {
    EXPECT_THROW(StationForExport(Fixtures / "station_height_with_unit.info", FileKind::MarlVektor),
                 ConversionError);
}

} // namespace
} // namespace vkt
