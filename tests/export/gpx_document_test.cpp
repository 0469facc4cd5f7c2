#include "export/gpx_document.h"

#include "charts/series_catalogue.h"
#include "radar_samples.h"
#include "temp_folder.h"
#include "tool_run.h"

#include <gmock/gmock.h>

namespace vkt {
namespace {

namespace chr = std::chrono;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr chr::sys_seconds Launch =
    chr::sys_days{chr::year(2024) / 1 / 15} + chr::hours(6) + chr::minutes(0);

std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

class GpxDocumentTest : public testing::Test {
protected:
    GpxDocumentTest() {
        catalogue.CreateChartSeries();
        AddRadarSamples(catalogue, SmallFlight); // samples at 10, 20 ... 60 s
    }

    std::vector<TrajectoryPoint> Points() const {
        return TrajectoryPoints(station, RadarSeriesOf(catalogue));
    }

    std::filesystem::path Write(std::optional<chr::sys_seconds> launch) const {
        const std::filesystem::path document = folder.Path() / "track.gpx";
        WriteGpxDocument(document, station, Points(), "20240115-0600", launch);
        return document;
    }

    StationInfo station = SmallFlightStation();
    SeriesCatalogue catalogue;
    TempFolder folder;
};

TEST_F(GpxDocumentTest, TrackPointsAreTheKmlPointsAboveSeaLevelWithTheirTimes) {
    const std::string gpx = GpxDocumentText(station, Points(), "20240115-0600", Launch);
    EXPECT_THAT(gpx, HasSubstr("<metadata><name>Полет радиозонда АЭ27612:20240115-0600</name>"
                               "<time>2024-01-15T06:00:00Z</time></metadata>\n"));
    EXPECT_THAT(gpx, HasSubstr("<trkseg>\n"
                               "<trkpt lat=\"55.750000\" lon=\"37.616670\"><ele>187.0</ele>"
                               "<time>2024-01-15T06:00:00Z</time></trkpt>\n"
                               "<trkpt lat=\"55.758034\" lon=\"37.616670\"><ele>637.0</ele>"
                               "<time>2024-01-15T06:00:20Z</time></trkpt>\n"
                               "<trkpt lat=\"55.749991\" lon=\"37.662974\"><ele>937.0</ele>"
                               "<time>2024-01-15T06:00:40Z</time></trkpt>\n"
                               "<trkpt lat=\"55.749852\" lon=\"37.425649\"><ele>1387.0</ele>"
                               "<time>2024-01-15T06:01:00Z</time></trkpt>\n"
                               "</trkseg></trk>\n</gpx>\n"));
}

TEST_F(GpxDocumentTest, WithoutLaunchTimeNoPointHasATime) {
    const std::string gpx = GpxDocumentText(station, Points(), "flight", std::nullopt);
    EXPECT_THAT(gpx, Not(HasSubstr("<time>")));
    EXPECT_THAT(gpx, HasSubstr("<ele>1387.0</ele></trkpt>"));
}

TEST_F(GpxDocumentTest, FlightNameIsEscaped) {
    EXPECT_THAT(GpxDocumentText(station, Points(), "a<b&c", std::nullopt),
                HasSubstr("<name>Полет радиозонда АЭ27612:a&lt;b&amp;c</name>"));
}

TEST_F(GpxDocumentTest, ParsesInTheSchemaOrderAndGpsbabelReadsEveryPoint) {
    for (const auto launch :
         {std::optional<chr::sys_seconds>(Launch), std::optional<chr::sys_seconds>()}) {
        const std::filesystem::path document = Write(launch);
        const ToolRun parsed =
            RunTool("python3 " + Quoted(VKT_SOURCE_DIR "/tests/export/tools/check_gpx.py") + " " +
                    Quoted(document));
        EXPECT_EQ(parsed.exitCode, 0);
        EXPECT_EQ(parsed.out, "4\n");
        // gpsbabel's CSV: one line per point read.
        const ToolRun babel =
            RunTool("gpsbabel -i gpx -f " + Quoted(document) + " -o csv -F - | grep -c .");
        EXPECT_EQ(babel.out, "4\n");
    }
}

} // namespace
} // namespace vkt
