// A line that a reader cannot convert ends the command with one error box, but every
// record read before that line is still charted: levels, profile, telemetry, periods.
#include "file_faults.h"
#include "flight_families.h"
#include "pipeline_run.h"
#include "scratch_archive.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vkt::pipeline {
namespace {

struct BadLineCase {
    const char* family;
    const char* file;
    std::size_t beforeLine; // the bad line goes in front of this line (from 0)
    const char* badLine;
};

const FlightFamily& Family(std::string_view name) {
    const auto& all = FlightFamilies();
    return *std::find_if(all.begin(), all.end(),
                         [&](const FlightFamily& f) { return f.name == name; });
}

const FlightFile& File(const FlightFamily& family, std::string_view path) {
    return *std::find_if(family.files.begin(), family.files.end(),
                         [&](const FlightFile& f) { return f.path == path; });
}

// The bytes up to the start of the given line.
std::string FirstLines(const std::string& bytes, std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines; ++i)
        end = bytes.find('\n', end) + 1;
    return bytes.substr(0, end);
}

class ReaderError : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(ReaderError, RecordsBeforeTheBadLineStayCharted) {
    const BadLineCase& c = GetParam();
    const FlightFamily& family = Family(c.family);
    const FlightFile& file = File(family, c.file);
    const ScratchArchive archive;
    const std::string bytes = archive.Read(c.file);
    const std::string before = FirstLines(bytes, c.beforeLine);
    const ReplacedFile damaged(archive, c.file,
                               before + c.badLine + "\r\n" + bytes.substr(before.size()));

    const PipelineRun run = RunFamily(family, archive);

    EXPECT_EQ(run.faults, std::vector<std::string>{});
    EXPECT_FALSE(run.errors.empty());
    ASSERT_FALSE(file.counted.empty());
    for (const CountedSeries& counted : file.counted) {
        ASSERT_TRUE(run.steps[counted.step].ran) << "step " << counted.step;
        EXPECT_EQ(run.steps[counted.step].Points(counted.series), file.records(before))
            << counted.series[0] << " after step " << counted.step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DamagedLines, ReaderError,
    ::testing::Values(
        BadLineCase{"AvkAp", "avkap/20090101-1200.TAE3", 9, " 7  3.150  760.0 -x.1 63 288   11"},
        BadLineCase{"Marl", "marl/20081231-0630.TAE03", 8,
                    "     7 3.150  760.0   -x.1  63 288    11"},
        BadLineCase{"AvkAp", "avkap/20090101-1200.RAWDATA", 10,
                    " x5.0   360    208  60.00  61.00  -x.5  80"},
        BadLineCase{"Marl", "marl/20081231-0630.TU", 12, "60.0 END 75"},
        BadLineCase{"Vektor", "vektor/20090315-0000.CRD", 7, "35 2100 0.9 one"},
        BadLineCase{"Marl", "marl/20081231-0700.TD", 5, "12:99:00  1005 1205 1105 1305"},
        BadLineCase{"Vektor", "vektor/20090315-0000.CD", 6, "T 60 1005 x 1105 1305"},
        BadLineCase{"AvkM", "avkm/KN123456.789", 9,
                    " 4x50  680.0 -10.6         55        29413.0      "},
        BadLineCase{"AvkM", "avkm/KN123456", 30, "t 1000 -"},
        BadLineCase{"TuCrdKind4", "raw/20081230-0630.TU", 5, "25.0 7.5 -"}),
    [](const ::testing::TestParamInfo<BadLineCase>& info) {
        std::string name = std::string(info.param.family) + "_" + info.param.file;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

} // namespace
} // namespace vkt::pipeline
