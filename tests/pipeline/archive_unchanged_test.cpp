// The viewer only reads the archive: after every command of every flight family no byte
// of the flight's files has changed and no file has appeared besides the two export
// documents of the primary flight (their temporary files gone again).
#include "flight_families.h"
#include "pipeline_run.h"
#include "scratch_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace vkt::pipeline {
namespace {

// The two documents that the exports write beside the primary flight's main file.
std::set<std::string> ExportDocuments(const FlightFamily& family) {
    const std::filesystem::path main = family.ExportedFlight();
    const std::string base = (main.parent_path() / main.stem()).generic_string();
    return {base + ".htm", base + ".kml"};
}

class ArchiveUnchanged : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ArchiveUnchanged, AfterEveryCommandOnlyTheExportDocumentsAreNew) {
    const FlightFamily& family = FlightFamilies()[GetParam()];
    const ScratchArchive archive;
    const FolderContents before = archive.Contents();
    const std::set<std::string> documents = ExportDocuments(family);
    std::set<std::string> written;
    const PipelineRun run = RunFamily(family, archive, {}, [&](std::size_t step) {
        SCOPED_TRACE("after step " + std::to_string(step));
        const FolderContents now = archive.Contents();
        for (const auto& [file, bytes] : before) {
            ASSERT_TRUE(now.contains(file)) << file << " is gone";
            EXPECT_EQ(now.at(file), bytes) << file << " was changed";
        }
        for (const auto& [file, bytes] : now) {
            if (before.contains(file))
                continue;
            EXPECT_TRUE(documents.contains(file)) << file << " appeared";
            written.insert(file);
        }
    });
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    EXPECT_EQ(written, family.Exportable() ? documents : std::set<std::string>{});
}

std::string FamilyName(const ::testing::TestParamInfo<std::size_t>& info) {
    return FlightFamilies()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Families, ArchiveUnchanged,
                         ::testing::Range<std::size_t>(0, FlightFamilies().size()), FamilyName);

} // namespace
} // namespace vkt::pipeline
