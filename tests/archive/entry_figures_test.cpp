// The entries' figures against what the loads themselves make of the same files.
#include "archive/archive_scan.h"
#include "commands/session.h"
#include "generated_archive.h"
#include "readers/profile_reader.h"
#include "readers/tae_reader.h"
#include "recording_port.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vkt {
namespace {

using namespace archive_test;
namespace fs = std::filesystem;

ArchiveEntry EntryOf(const GeneratedArchive& archive, const std::string& relative) {
    ArchiveScanOptions options;
    options.folder = archive.folder.Path();
    options.recursive = true;
    for (ArchiveEntry& entry : ScanArchive(options).entries)
        if (entry.mainFile == archive.Path(relative).string())
            return entry;
    ADD_FAILURE() << relative << " not found";
    return {};
}

// The analysis of the flight as the session keeps it after the load that opens it.
SoundingAnalysis LoadedAnalysis(const fs::path& file, const ArchiveEntry& entry) {
    RecordingPort port;
    SessionSettings settings;
    Session session(port, settings);
    if (const auto kind = PrimaryFileKind(entry.kind)) {
        session.OpenPrimary(file, *kind);
        return session.Analyses().primary.value_or(SoundingAnalysis{});
    }
    session.OpenPrimary(fs::path(VKT_SOURCE_DIR) /
                            "tests/pipeline/fixtures/marl/20081231-0630.TAE03",
                        FileKind::MarlVektor);
    port.Answer(file);
    session.Run(entry.kind == FlightKind::AvkMKn ? Command::SecondaryM : Command::SecondaryLot);
    return session.Analyses().secondary.value_or(SoundingAnalysis{});
}

// The same figure, rounded to the step the archive gives it in.
void ExpectSame(const std::optional<double>& figure, const std::optional<double>& loaded,
                double step, const char* what) {
    EXPECT_EQ(figure.has_value(), loaded.has_value()) << what;
    if (figure && loaded) {
        EXPECT_NEAR(*figure, *loaded, step / 2 + 1e-9) << what;
    }
}

TEST(EntryFigures, AreTheAnalysisOfTheLoadedFlight) {
    const GeneratedArchive archive;
    for (const char* flight : {MarlYearEnd, VektorDotted, AvkAp, AvkM, AvkLot}) {
        SCOPED_TRACE(flight);
        const ArchiveEntry entry = EntryOf(archive, flight);
        const SoundingAnalysis loaded = LoadedAnalysis(archive.Path(flight), entry);
        const KeyFigures& figures = entry.figures;
        ExpectSame(figures.tropopausePressure,
                   loaded.tropopauses.empty() ? std::nullopt
                                              : std::optional(loaded.tropopauses.front().p),
                   0.1, "tropopause");
        ExpectSame(figures.freezingLevel,
                   loaded.freezingLevels.empty() ? std::nullopt
                                                 : std::optional(loaded.freezingLevels.front()),
                   1, "freezing level");
        ExpectSame(figures.cape, loaded.surfaceBased.cape, 1, "CAPE");
        ExpectSame(figures.precipitableWater, loaded.indices.precipitableWater, 0.1, "water");
        double strongest = -1;
        for (const MaxWind& wind : loaded.maxWinds)
            strongest = std::max(strongest, wind.speed);
        ExpectSame(figures.maxWindSpeed, strongest < 0 ? std::nullopt : std::optional(strongest),
                   0.1, "maximum wind");
        EXPECT_GT(loaded.levels, 0);
        EXPECT_TRUE(figures.precipitableWater && figures.freezingLevel) << "figures to compare";
    }
}

TEST(EntryFigures, CountTheLevelsAndSamplesTheReadersRead) {
    const GeneratedArchive archive;
    RecordingPort port;
    SoundingStore store;
    ReadTaeMarlVektor(store, port, archive.Path(MarlYearEnd), LevelTarget::Primary);
    ReadProfile(store, port, archive.Path("20081231-0630.prof.1"), true);
    const ArchiveEntry entry = EntryOf(archive, MarlYearEnd);
    EXPECT_EQ(entry.levels, store.PrimaryLevels.Count());
    EXPECT_EQ(entry.rawSamples, store.ProfSamples.Count());
    float highest = 0, lowest = 2000, last = 0;
    for (const LevelRecord& level : store.PrimaryLevels.Records()) {
        highest = std::max(highest, float{level.Height});
        lowest = std::min(lowest, float{level.Pressure});
    }
    for (const ProfSample& sample : store.ProfSamples.Records())
        last = std::max(last, float{sample.Time}); // a copy: the packed record is not aligned
    EXPECT_FLOAT_EQ(static_cast<float>(*entry.highestHeight), highest);
    EXPECT_FLOAT_EQ(static_cast<float>(*entry.lowestPressure), lowest);
    EXPECT_FLOAT_EQ(static_cast<float>(*entry.duration), last);
}

TEST(EntryFigures, GiveEveryKindItsSamplesAndLaunch) {
    const GeneratedArchive archive;
    struct Case {
        const char* flight;
        bool levels;
        const char* launch;
    };
    for (const Case& c :
         {Case{AvkAp, true, "2009-01-01 12:00"}, Case{VektorDotted, true, "2009-01-31 12:00"},
          Case{RawOnly, false, "2008-12-30 06:30"}, Case{TelemetryOnly, false, "2009-01-02 00:00"},
          Case{AvkM, true, ""}, Case{AvkLot, true, "2000-11-23"}}) {
        SCOPED_TRACE(c.flight);
        const ArchiveEntry entry = EntryOf(archive, c.flight);
        EXPECT_EQ(entry.levels > 0, c.levels);
        EXPECT_GT(entry.rawSamples, 0);
        EXPECT_TRUE(entry.duration && *entry.duration > 0);
        EXPECT_EQ(entry.launch ? entry.launch->Text() : "", c.launch);
        EXPECT_TRUE(entry.error.empty()) << entry.error;
    }
}

} // namespace
} // namespace vkt
