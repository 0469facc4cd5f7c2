#include "export/trajectory.h"

#include "charts/series_catalogue.h"
#include "radar_samples.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vkt {
namespace {

constexpr double OneDegreeKm = std::numbers::pi * 6371.0 / 180.0;

class TrajectoryPointsTest : public testing::Test {
protected:
    TrajectoryPointsTest() { catalogue.CreateChartSeries(); }

    std::vector<double> EmittedHeights(const StationInfo& station) const {
        std::vector<double> heights;
        const auto points = TrajectoryPoints(station, RadarSeriesOf(catalogue));
        for (std::size_t i = 1; i < points.size(); ++i)
            heights.push_back(points[i].HeightKm);
        return heights;
    }

    SeriesCatalogue catalogue;
};

TEST_F(TrajectoryPointsTest, StartsAtTheStationWithItsHeightAboveSeaLevel) {
    AddRadarSamples(catalogue, SmallFlight);
    const auto points = TrajectoryPoints(SmallFlightStation(), RadarSeriesOf(catalogue));
    ASSERT_FALSE(points.empty());
    EXPECT_DOUBLE_EQ(points[0].Latitude, 55.75);
    EXPECT_DOUBLE_EQ(points[0].Longitude, 37.61667);
    EXPECT_DOUBLE_EQ(points[0].HeightKm, 0.187);
}

TEST_F(TrajectoryPointsTest, KeepsOnePointPerRiseOfAQuarterKilometre) {
    struct Case {
        double stationHeightKm;
        std::initializer_list<RadarSample> samples;
        std::vector<double> emitted;
    };
    const Case cases[] = {
        // The station's height is compared with the heights above the launch point.
        {0.15,
         {{1, 0, 45, 0.20},
          {1, 0, 45, 0.39},
          {1, 0, 45, 0.41},
          {1, 0, 45, 0.50},
          {1, 0, 45, 0.67},
          {1, 0, 45, 0.70}},
         {0.41, 0.67}},
        // No station height: the first sample 0.25 km up is the first point.
        {0.0, {{1, 0, 45, 0.1}, {1, 0, 45, 0.25}, {1, 0, 45, 0.49}, {1, 0, 45, 0.5}}, {0.25, 0.5}},
        // The descent never rises above the highest point taken.
        {0.0, {{1, 0, 45, 0.3}, {1, 0, 45, 0.9}, {1, 0, 45, 0.4}, {1, 0, 45, 0.8}}, {0.3, 0.9}},
        // Nothing rises far enough: the station alone.
        {0.3, {{1, 0, 45, 0.1}, {1, 0, 45, 0.5}}, {}},
        {0.0, {}, {}},
    };
    for (const Case& c : cases) {
        catalogue.ClearPrimarySeries();
        AddRadarSamples(catalogue, c.samples);
        StationInfo station = SmallFlightStation();
        station.HeightKm = c.stationHeightKm;
        EXPECT_EQ(EmittedHeights(station), c.emitted) << "station at " << c.stationHeightKm;
    }
}

TEST_F(TrajectoryPointsTest, PlacesEachPointByHorizontalDistanceAndAzimuth) {
    StationInfo station;
    station.Latitude = 0;
    station.Longitude = 0;
    // Slant range 2 degrees of arc at 60 degrees elevation: 1 degree horizontally.
    AddRadarSamples(catalogue, {{2 * OneDegreeKm, 90, 60, 1.0},
                                {2 * OneDegreeKm, 0, 60, 2.0},
                                {OneDegreeKm, 270, 0, 3.0}});
    const auto points = TrajectoryPoints(station, RadarSeriesOf(catalogue));
    ASSERT_EQ(points.size(), 4u);
    const double expected[][2] = {{0, 1}, {1, 0}, {0, -1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(points[i + 1].Latitude, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(points[i + 1].Longitude, expected[i][1], 1e-9) << i;
        EXPECT_DOUBLE_EQ(points[i + 1].HeightKm, i + 1.0);
    }
}

TEST_F(TrajectoryPointsTest, SeriesOfUnequalLengthAreReadUpToTheShortest) {
    AddRadarSamples(catalogue, {{1, 0, 0, 1.0}});
    catalogue.Series("rA1").AddXY(99, 0);
    catalogue.Series("rZ1").AddXY(99, 5.0);
    EXPECT_EQ(EmittedHeights(SmallFlightStation()), std::vector<double>{1.0});
}

TEST(RadarSeriesOf, NeedsTheRunTimeSeries) {
    const SeriesCatalogue catalogue;
    EXPECT_THROW(RadarSeriesOf(catalogue), std::out_of_range);
}

} // namespace
} // namespace vkt
