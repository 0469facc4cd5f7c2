#include "archive/archive_scan.h"
#include "archive/flight_discovery.h"
#include "generated_archive.h"

#include <gtest/gtest.h>

#include <map>

namespace vkt {
namespace {

using namespace archive_test;
namespace fs = std::filesystem;

struct ExpectedFlight {
    const char* main;
    FlightKind kind;
    const char* groundSystem;
    const char* companions;
};

std::map<std::string, ArchiveEntry> EntriesByName(const GeneratedArchive& archive, bool recursive) {
    ArchiveScanOptions options;
    options.folder = archive.folder.Path();
    options.recursive = recursive;
    std::map<std::string, ArchiveEntry> entries;
    for (ArchiveEntry& entry : ScanArchive(options).entries)
        entries[fs::relative(entry.mainFile, archive.folder.Path()).string()] = std::move(entry);
    return entries;
}

TEST(FlightDiscovery, FindsEveryGroundSystemsFlightsWithTheirCompanions) {
    const GeneratedArchive archive;
    const ExpectedFlight expected[] = {
        {MarlYearEnd, FlightKind::MarlVektorTae, "МАРЛ/Вектор",
         "20081231-0630.KN04; 20081231-0630.SPoints; 20081231-0630.TU; 20081231-0630.crd; "
         "20081231-0630.info; 20081231-0630.prof.1"},
        {VektorDotted, FlightKind::MarlVektorTae, "МАРЛ/Вектор",
         "31.1.2009-1200.CD; 31.1.2009-1200.CRD; 31.1.2009-1200.KN4; 31.1.2009-1200.RAW; "
         "31.1.2009-1200.info; 31.1.2009-1200.tu"},
        {AvkAp, FlightKind::AvkApTae3, "АВК-АП",
         "20090101-1200.CRD; 20090101-1200.KN4; 20090101-1200.RAWDATA; 20090101-1200.SPoints; "
         "20090101-1200.info; 20090101-1200.tu"},
        {RawOnly, FlightKind::Raw, "МАРЛ/Вектор", "20081230-0630.CRD; 20081230-0630.TU"},
        {TelemetryOnly, FlightKind::TuCrd, "", "20090102-0000.CRD"},
        {AvkM, FlightKind::AvkMKn, "АВК-М", "KN123456"},
        {AvkLot, FlightKind::AvkLotEdt, "АВК-ЛОТ", "A0011231.RES; A0011231.CR1"},
    };
    const auto entries = EntriesByName(archive, true);
    for (const ExpectedFlight& flight : expected) {
        SCOPED_TRACE(flight.main);
        ASSERT_TRUE(entries.count(flight.main));
        const ArchiveEntry& entry = entries.at(flight.main);
        EXPECT_EQ(entry.kind, flight.kind);
        EXPECT_EQ(entry.groundSystem, flight.groundSystem);
        EXPECT_EQ(entry.companions, flight.companions);
    }
    // Four МАРЛ copies, the others once each, two damaged flights; no folder, no
    // companion on its own.
    EXPECT_EQ(entries.size(), 4u + 6u + 2u);
    EXPECT_FALSE(entries.count(FolderLikeFlight));
}

TEST(FlightDiscovery, DescendsIntoFoldersOnlyWhenAskedTo) {
    const GeneratedArchive archive;
    const auto flat = EntriesByName(archive, false);
    EXPECT_FALSE(flat.count(AvkLot));
    EXPECT_TRUE(flat.count(MarlYearEnd));
    EXPECT_TRUE(EntriesByName(archive, true).count(AvkLot));
}

TEST(FlightDiscovery, ADamagedFlightIsAnEntryWithItsErrorText) {
    const GeneratedArchive archive;
    const auto entries = EntriesByName(archive, false);
    const ArchiveEntry& noHeader = entries.at(NoHeader);
    EXPECT_EQ(noHeader.error, "Заголовок ТАЭ?!");
    EXPECT_EQ(noHeader.levels, 0);
    const ArchiveEntry& bad = entries.at(BadTemperature);
    EXPECT_NE(bad.error.find("x0.3"), std::string::npos) << bad.error;
    EXPECT_EQ(bad.levels, 5) << "the levels before the damaged line are kept";
    EXPECT_GT(bad.rawSamples, 0) << "the raw profile is still read";
    EXPECT_TRUE(entries.at(MarlYearEnd).error.empty()) << entries.at(MarlYearEnd).error;
}

TEST(FlightDiscovery, ACutLevelFileIsAnEntryWithItsErrorAndItsLevels) {
    const GeneratedArchive archive;
    std::string bytes = ReadFileBytes(archive.Path(MarlNewYear));
    bytes.resize(bytes.rfind("\r\n", bytes.size() - 3) + 12); // inside the last level
    WriteFileBytes(archive.Path(MarlNewYear), bytes);
    WriteFileBytes(archive.Path(AvkM), ReadFileBytes(archive.Path(AvkM)) + "  1 0.5");
    WriteFileBytes(archive.Path(AvkLot), ReadFileBytes(archive.Path(AvkLot)) + "cut");
    const auto entries = EntriesByName(archive, false);
    const auto lot = EntriesByName(archive, true).at(AvkLot);
    EXPECT_EQ(lot.error.find("Файл A0011231.EDT обрывается посреди записи уровня"), 0u)
        << lot.error;
    EXPECT_EQ(lot.levels, 12) << "the whole records are kept";
    const ArchiveEntry& marl = entries.at(MarlNewYear);
    EXPECT_EQ(marl.error.find("Файл 20090101-0630.TAE03 обрывается посреди строки"), 0u)
        << marl.error;
    EXPECT_EQ(marl.levels, entries.at(MarlYearEnd).levels - 1) << "what was read is kept";
    EXPECT_EQ(entries.at(AvkM).error.find("Файл KN123456.789 обрывается"), 0u)
        << entries.at(AvkM).error;
    EXPECT_TRUE(entries.at(MarlYearEnd).error.empty()) << entries.at(MarlYearEnd).error;
}

TEST(FlightDiscovery, AFlightThatCannotBeReadIsAnEntryWithItsErrorText) {
    if (!PermissionsStopReads())
        GTEST_SKIP() << "running as root: a file without read permission is still read";
    const GeneratedArchive archive(true);
    const auto entries = EntriesByName(archive, false);
    ASSERT_TRUE(entries.count(Unreadable));
    EXPECT_NE(entries.at(Unreadable).error.find("Cannot open"), std::string::npos)
        << entries.at(Unreadable).error;
    EXPECT_TRUE(entries.at(MarlNewYear).error.empty()) << "the scan goes on after it";
}

TEST(FlightDiscovery, ReadsTheStationFileAsTheExportsDo) {
    const GeneratedArchive archive;
    const auto entries = EntriesByName(archive, false);
    const ArchiveEntry& marl = entries.at(MarlYearEnd);
    ASSERT_TRUE(marl.station);
    EXPECT_EQ(marl.station->synopticIndex, 27612);
    EXPECT_DOUBLE_EQ(*marl.station->latitude, 55.75);
    EXPECT_DOUBLE_EQ(*marl.station->longitude, 37.61667);
    EXPECT_DOUBLE_EQ(marl.station->heightMetres, 150);
    const ArchiveEntry& avkAp = entries.at(AvkAp);
    ASSERT_TRUE(avkAp.station && avkAp.station->longitude);
    EXPECT_LT(*avkAp.station->longitude, 0) << "АВК-АП counts longitudes the other way";
    EXPECT_FALSE(entries.at(RawOnly).station);
}

} // namespace
} // namespace vkt
