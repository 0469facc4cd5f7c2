// Every file of one fixture flight of each ground-system family, damaged in the ways an
// archive copied between machines damages files, through the whole load: the primary
// and secondary commands, both exports and the clear. Every run must end the way the
// commands promise (busy cursor off, tabs refreshed, at most one error box per command),
// tell the operator what the file's role calls for, and keep charting what was read
// before the damage.
#include "file_faults.h"
#include "flight_families.h"
#include "pipeline_run.h"
#include "scratch_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace vkt::pipeline {
namespace {

class FaultMatrix : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        intact_ = archive_.Contents();
        baseline_ = RunOnce(family_.name + " intact");
    }

    void TearDown() override {
        std::cout << "[ matrix   ] " << family_.name << ": " << runs_ << " runs\n";
        RecordProperty("runs", runs_);
        std::string shown;
        for (std::size_t i = 0; i < findings_.size() && i < 30; ++i)
            shown += "\n  " + findings_[i];
        EXPECT_TRUE(findings_.empty()) << findings_.size() << " findings:" << shown;
    }

    // One run of the family's script; the export documents it wrote are removed after it.
    PipelineRun RunOnce(const std::string& what, const AnswerHook& hook = {}) {
        PipelineRun run = RunFamily(family_, archive_, hook);
        RemoveFilesAddedSince(archive_, intact_);
        ++runs_;
        for (const std::string& fault : run.faults)
            findings_.push_back(what + ": " + fault);
        return run;
    }

    void Expect(bool holds, const std::string& what, const std::string& finding) {
        if (!holds)
            findings_.push_back(what + ": " + finding);
    }

    // The operator is told what the file's role calls for, over the whole script.
    void ExpectOutcome(const Outcome& outcome, const PipelineRun& run, const std::string& what) {
        const auto joined = [](const std::vector<std::string>& texts) {
            std::string all;
            for (const std::string& t : texts)
                all += " [" + t + "]";
            return all;
        };
        switch (outcome.kind) {
        case Outcome::ErrorBox:
            Expect(!run.errors.empty(), what, "no error box; messages" + joined(run.messages));
            break;
        case Outcome::Message:
            Expect(run.errors.empty(), what, "error box" + joined(run.errors));
            Expect(std::find(run.messages.begin(), run.messages.end(), outcome.message) !=
                       run.messages.end(),
                   what, "no message '" + outcome.message + "'; messages" + joined(run.messages));
            break;
        case Outcome::Nothing:
            Expect(run.errors.empty(), what, "error box" + joined(run.errors));
            for (const std::string& m : run.messages)
                Expect(std::find(baseline_.messages.begin(), baseline_.messages.end(), m) !=
                           baseline_.messages.end(),
                       what, "unexpected message [" + m + "]");
            break;
        }
    }

    const FlightFamily& family_ = FlightFamilies()[GetParam()];
    ScratchArchive archive_;
    FolderContents intact_;
    PipelineRun baseline_;
    std::vector<std::string> findings_;
    int runs_ = 0;
};

TEST_P(FaultMatrix, IntactFlightChartsEveryRecordWithoutComplaint) {
    EXPECT_EQ(baseline_.errors, std::vector<std::string>{});
    for (std::size_t i = 0; i < family_.script.size(); ++i) {
        const Command command = family_.script[i].command;
        const bool export_ = command == Command::ExportStaticMap || command == Command::ExportKml;
        EXPECT_EQ(baseline_.steps[i].ran, !export_ || family_.Exportable()) << "step " << i;
    }
    const std::vector<std::string> exported{"Google статика  OK!", "KML OK!"};
    EXPECT_EQ(baseline_.messages, family_.Exportable() ? exported : std::vector<std::string>{});
    for (const FlightFile& file : family_.files)
        for (const CountedSeries& counted : file.counted)
            EXPECT_EQ(baseline_.steps[counted.step].Points(counted.series),
                      file.records(intact_.at(file.path)))
                << file.path << " after step " << counted.step << " on " << counted.series[0];
}

TEST_P(FaultMatrix, FileCutShortKeepsTheRecordsBeforeTheCut) {
    for (const FlightFile& file : family_.files) {
        const std::string& bytes = intact_.at(file.path);
        for (const std::size_t length : TruncationLengths(bytes)) {
            const std::string prefix = bytes.substr(0, length);
            const std::string what = file.path + " cut to " + std::to_string(length) + " bytes";
            const ReplacedFile cut(archive_, file.path, prefix);
            const PipelineRun run = RunOnce(what);
            for (const CountedSeries& counted : file.counted) {
                if (!run.steps[counted.step].ran)
                    continue;
                const int points = run.steps[counted.step].Points(counted.series);
                const int complete = file.records(prefix);
                const int intact = baseline_.steps[counted.step].Points(counted.series);
                Expect(points >= complete && points <= intact, what,
                       counted.series[0] + " of step " + std::to_string(counted.step) + " has " +
                           std::to_string(points) + " points for " + std::to_string(complete) +
                           " complete records (" + std::to_string(intact) + " intact)");
            }
        }
    }
}

TEST_P(FaultMatrix, RandomBytesEmptyFileOrOneLongLineEndTheCommandsCleanly) {
    for (const FlightFile& file : family_.files) {
        const std::string& bytes = intact_.at(file.path);
        const struct {
            std::string what;
            std::string bytes;
        } contents[] = {
            {"empty", ""},
            {"random bytes (seed 1)", RandomBytes(bytes.size(), 1)},
            {"random bytes (seed 2)", RandomBytes(bytes.size(), 2)},
            {"random bytes (seed 3, 4 KB)", RandomBytes(4096, 3)},
            {"one 10 MB line", LongSingleLine(bytes)},
        };
        for (const auto& content : contents) {
            const ReplacedFile replaced(archive_, file.path, content.bytes);
            RunOnce(file.path + " " + content.what);
        }
    }
}

TEST_P(FaultMatrix, FolderInPlaceOfTheFileOrFileGoneBeforeItIsOpened) {
    for (const FlightFile& file : family_.files) {
        for (const Unusable fault : {Unusable::FolderInItsPlace, Unusable::VanishesAfterLookup}) {
            const std::string what = file.path + " " + Describe(fault);
            const UnusableFile unusable(archive_, file.path, fault, family_.Chosen(file));
            ExpectOutcome(file.gone, RunOnce(what, unusable.Hook()), what);
        }
    }
}

TEST_P(FaultMatrix, FileWithoutReadPermissionIsReported) {
    archive_.OpenToEveryone();
    for (const FlightFile& file : family_.files) {
        const std::string what = file.path + " " + Describe(Unusable::NoReadPermission);
        const UnusableFile unusable(archive_, file.path, Unusable::NoReadPermission, true);
        const WithoutRootPrivileges unprivileged;
        if (unprivileged.Unavailable())
            GTEST_SKIP() << *unprivileged.Unavailable();
        ExpectOutcome(file.unreadable, RunOnce(what), what);
    }
}

std::string FamilyName(const ::testing::TestParamInfo<std::size_t>& info) {
    return FlightFamilies()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Families, FaultMatrix,
                         ::testing::Range<std::size_t>(0, FlightFamilies().size()), FamilyName);

} // namespace
} // namespace vkt::pipeline
