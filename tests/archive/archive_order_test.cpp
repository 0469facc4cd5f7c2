#include "archive/archive_scan.h"
#include "archive/entry_record.h"
#include "archive/flight_launch.h"
#include "archive/launch_time.h"
#include "generated_archive.h"

#include <gtest/gtest.h>

#include <atomic>

namespace vkt {
namespace {

using namespace archive_test;
namespace fs = std::filesystem;

std::vector<std::string> Names(const std::vector<ArchiveEntry>& entries) {
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : entries)
        names.push_back(fs::path(entry.mainFile).filename().string());
    return names;
}

ArchiveScanOptions Options(const GeneratedArchive& archive) {
    ArchiveScanOptions options;
    options.folder = archive.folder.Path();
    options.recursive = true;
    return options;
}

TEST(LaunchTimeOfName, ReadsBothDateLayouts) {
    struct Case {
        const char* name;
        const char* launch; // "" for none
    };
    for (const Case& c :
         {Case{"20081231-0630.TAE03", "2008-12-31 06:30"},
          Case{"/a/b/1.3.2008-0000.TAE3", "2008-03-01 00:00"}, Case{"29.2.2008-x.TU", "2008-02-29"},
          Case{"20090101-2460.RAW", "2009-01-01"}, Case{"29.2.2009-0630.TAE3", ""},
          Case{"KN123456.789", ""}, Case{"20081332-0630.TAE03", ""}}) {
        const auto launch = LaunchTimeOfName(c.name);
        EXPECT_EQ(launch ? launch->Text() : "", c.launch) << c.name;
    }
    EXPECT_EQ(DayNumberOfIsoDate("1970-01-02"), 1);
    EXPECT_FALSE(DayNumberOfIsoDate("2009-02-29"));
    EXPECT_FALSE(DayNumberOfIsoDate("2009-1-01"));
}

TEST(LaunchTimeOfFlight, DatesTheAvkMAndAvkLotNamesByTheirDate) {
    struct Case {
        const char* name;
        FlightKind kind;
        const char* launch; // "" for none
    };
    for (const Case& c : {
             Case{"KN081231.001", FlightKind::AvkMKn, "2008-12-31"},
             Case{"/arch/kn991005.KN", FlightKind::AvkMKn, "1999-10-05"},
             Case{"KN123456.789", FlightKind::AvkMKn, ""}, // month 34
             Case{"KN0812.001", FlightKind::AvkMKn, ""},   // too short for a date
             Case{"RESULT/A0901152.EDT", FlightKind::AvkLotEdt, "2009-01-15"},
             Case{"A0011231.EDT", FlightKind::AvkLotEdt, "2000-11-23"},
             Case{"A0902301.EDT", FlightKind::AvkLotEdt, ""}, // 30 February
             Case{"20090115-0630.EDT", FlightKind::AvkLotEdt, "2009-01-15 06:30"},
             Case{"A0901152.TU", FlightKind::TuCrd, ""}, // only the two systems' own naming
         }) {
        const auto launch = LaunchTimeOfFlight(c.name, c.kind);
        EXPECT_EQ(launch ? launch->Text() : "", c.launch) << c.name;
    }
}

TEST(ArchiveOrder, IsByLaunchAcrossMonthAndYearEndsUndatedLast) {
    const GeneratedArchive archive;
    // The АВК-ЛОТ flight A0011231 was launched on 2000-11-23; KN123456 names no date.
    const std::vector<std::string> expected = {
        "A0011231.EDT",        "20081230-0630.RAW",   "20081231-0630.TAE03", "20090101-0630.TAE03",
        "20090101-1200.TAE3",  "20090102-0000.TU",    "20090103-0000.TAE03", "20090106-0000.TAE03",
        "31.1.2009-1200.TAE3", "20090131-1800.TAE03", "20090201-0000.TAE03", "KN123456.789"};
    EXPECT_EQ(Names(ScanArchive(Options(archive)).entries), expected);
}

TEST(ArchiveOrder, IsTheSameOnOneThreadAndOnMany) {
    const GeneratedArchive archive;
    ArchiveScanOptions options = Options(archive);
    options.jobs = 1;
    const auto one = Names(ScanArchive(options).entries);
    options.jobs = 8;
    EXPECT_EQ(Names(ScanArchive(options).entries), one);
}

TEST(DateRange, KeepsTheFlightsLaunchedWithinBothBoundsIncluded) {
    const GeneratedArchive archive;
    ArchiveScanOptions options = Options(archive);
    options.fromDay = DayNumberOfIsoDate("2008-12-31");
    options.toDay = DayNumberOfIsoDate("2009-01-01");
    EXPECT_EQ(Names(ScanArchive(options).entries),
              (std::vector<std::string>{"20081231-0630.TAE03", "20090101-0630.TAE03",
                                        "20090101-1200.TAE3"}));
    options.fromDay = DayNumberOfIsoDate("2009-01-31");
    options.toDay.reset();
    EXPECT_EQ(Names(ScanArchive(options).entries),
              (std::vector<std::string>{"31.1.2009-1200.TAE3", "20090131-1800.TAE03",
                                        "20090201-0000.TAE03"}))
        << "undated flights are outside any range";
}

TEST(DateRange, KeepsTheAvkMAndAvkLotFlightsOfItsDays) {
    const GeneratedArchive archive;
    archive.folder.Write("KN090131.001", ReadFileBytes(archive.Path(AvkM)));
    archive.folder.Write("RESULT/A0901311.EDT", ReadFileBytes(archive.Path(AvkLot)));
    archive.folder.Write("RESULT/A0901311.RES", ReadFileBytes(archive.Path("RESULT/A0011231.RES")));
    ArchiveScanOptions options = Options(archive);
    options.fromDay = DayNumberOfIsoDate("2009-01-31");
    options.toDay = DayNumberOfIsoDate("2009-01-31");
    const std::vector<ArchiveEntry> entries = ScanArchive(options).entries;
    EXPECT_EQ(Names(entries),
              (std::vector<std::string>{"KN090131.001", "A0901311.EDT", "31.1.2009-1200.TAE3",
                                        "20090131-1800.TAE03"}));
}

TEST(ScanProgress, CountsEveryFlightAndStopsWhenCancelled) {
    const GeneratedArchive archive;
    ArchiveScanOptions options = Options(archive);
    options.jobs = 2;
    std::vector<std::size_t> done;
    const ArchiveScan whole =
        ScanArchive(options, [&done](std::size_t d, std::size_t) { done.push_back(d); });
    ASSERT_EQ(done.size(), whole.entries.size());
    for (std::size_t i = 0; i < done.size(); ++i)
        EXPECT_EQ(done[i], i + 1);

    std::stop_source stop;
    options.jobs = 1;
    const ArchiveScan cancelled = ScanArchive(
        options,
        [&stop](std::size_t d, std::size_t) {
            if (d == 3)
                stop.request_stop();
        },
        stop.get_token());
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.entries.size(), 3u);
}

TEST(EntryRecord, KeepsEveryFieldAndRefusesADamagedRecord) {
    ArchiveEntry entry;
    entry.mainFile = "/arch/20081231-0630.TAE03";
    entry.kind = FlightKind::AvkLotEdt;
    entry.groundSystem = "АВК-ЛОТ";
    entry.launch = LaunchTime{2008, 12, 31, 6, 30};
    entry.station = StationPlace{27612, 55.75, 37.61667, 150};
    entry.companions = "a.RES; a.CR1";
    entry.levels = 16;
    entry.rawSamples = 3001;
    entry.highestHeight = 31234.5;
    entry.lowestPressure = 9.8;
    entry.duration = 5400.1;
    entry.figures.cape = 0.1 + 0.2;
    entry.figures.tropopauseHeight = 11000;
    entry.error = "!Ошибка чтения!";
    const std::string record = EncodeEntry(entry);
    const auto back = DecodeEntry(record);
    ASSERT_TRUE(back);
    EXPECT_EQ(EncodeEntry(*back), record);
    EXPECT_EQ(*back->figures.cape, 0.1 + 0.2) << "doubles come back exactly";
    EXPECT_FALSE(back->figures.tropopausePressure);
    const auto withLevels = [&record](const std::string& levels) {
        const std::string field = "\x1f"
                                  "16\x1f";
        return record.substr(0, record.find(field) + 1) + levels +
               record.substr(record.find(field) + field.size() - 1);
    };
    ASSERT_TRUE(DecodeEntry(withLevels("17")));
    for (const std::string& damaged :
         {record.substr(0, record.size() / 2), record + "x", record + "x\x1f", std::string(),
          withLevels("1x"), withLevels("67777777777777777722"), withLevels("-3")})
        EXPECT_FALSE(DecodeEntry(damaged)) << damaged;
}

} // namespace
} // namespace vkt
