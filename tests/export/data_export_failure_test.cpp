// A document that cannot be written reports the failure and leaves no file: neither a
// partial document nor its temporary file, and an earlier document stays as it was.
#include "charts/series_catalogue.h"
#include "export/cf_netcdf_document.h"
#include "export/document_file.h"
#include "export/gpx_document.h"
#include "export/level_table.h"
#include "radar_samples.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace vkt {
namespace {

namespace fs = std::filesystem;

struct Writer {
    const char* name;
    std::function<void(const fs::path&)> write;
};

class DataExportFailure : public testing::TestWithParam<Writer> {};

const Sounding& OneLevel() {
    static const Sounding sounding{{{1000, 150, 15, 10, 72, 270, 10}}, {}};
    return sounding;
}

TEST_P(DataExportFailure, MissingFolderLeavesNothing) {
    TempFolder folder;
    EXPECT_THROW(GetParam().write(folder.Path() / "missing" / "document"), DocumentWriteError);
    EXPECT_EQ(folder.Listing(), "");
}

TEST_P(DataExportFailure, TargetThatIsAFolderStaysAndNoTemporaryFileIsLeft) {
    TempFolder folder;
    fs::create_directory(folder.Path() / "document");
    EXPECT_THROW(GetParam().write(folder.Path() / "document"), DocumentWriteError);
    EXPECT_EQ(folder.Listing(), "document;");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "document"));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DataExportFailure,
    testing::Values(
        Writer{"LevelTable",
               [](const fs::path& target) {
                   const LevelTableFlight flights[] = {{"primary", OneLevel(), nullptr}};
                   WriteLevelTable(target, flights);
               }},
        Writer{"Gpx",
               [](const fs::path& target) {
                   const TrajectoryPoint station{55.75, 37.61667, 0.187, 0};
                   WriteGpxDocument(target, SmallFlightStation(), {&station, 1}, "flight",
                                    std::nullopt);
               }},
        Writer{"Netcdf",
               [](const fs::path& target) {
                   WriteCfNetcdf(target, CfFlight{"flight",
                                                  OneLevel().levels,
                                                  std::nullopt,
                                                  {},
                                                  std::nullopt,
                                                  "RAW",
                                                  {},
                                                  {}});
               }},
        Writer{"NetcdfWithoutLevels",
               [](const fs::path& target) {
                   WriteCfNetcdf(
                       target,
                       CfFlight{"flight", {}, std::nullopt, {}, std::nullopt, "RAW", {}, {}});
               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vkt
