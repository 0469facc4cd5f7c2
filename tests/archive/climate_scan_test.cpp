// The climate values of flights as a scan works them out and the scan cache keeps them.
#include "archive/archive_scan.h"
#include "archive/climatology.h"
#include "climate_flights.h"
#include "tae03_flights.h"
#include "temp_folder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>

namespace vkt {
namespace {

using namespace archive_test;
namespace fs = std::filesystem;

// Positions in the list of standard surfaces, not pressures.
constexpr std::size_t At500 = 4, At50 = 12;

class ClimateScan : public ::testing::Test {
protected:
    ClimateScan() { WriteClimateArchive(archive.Path()); }

    // All scans of one test share the cache file, so the second call shows what the first one
    // stored. ScanArchive runs inside the test process here, with the cache path passed directly.
    ArchiveScan Scan() const {
        ArchiveScanOptions options;
        options.folder = archive.Path();
        options.cacheFile = cacheFile;
        return ScanArchive(options);
    }

    // The result refers into scan.entries, so the scan must outlive it; keep the scan in a
    // variable and do not pass a temporary. A missing name throws, which fails the test with that
    // name in the message.
    static const ArchiveEntry& Named(const ArchiveScan& scan, const std::string& name) {
        for (const ArchiveEntry& entry : scan.entries)
            if (fs::path(entry.mainFile).filename() == name)
                return entry;
        throw std::invalid_argument(name + " not scanned");
    }

    static Statistic January500(const ArchiveScan& scan) {
        return ClimatologyOf(scan.entries).months[0].levels[At500].t;
    }

    // Runs SQL on the cache file as another program would.
    void Alter(const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(cacheFile.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        // The connection is closed before the next scan, so that it cannot hold a lock on the
        // cache file.
        sqlite3_close(db);
    }

    TempFolder archive;
    TempFolder cacheFolder;
    // Initialised from cacheFolder, so it must stay declared after it: members are initialised in
    // the order of declaration.
    fs::path cacheFile = cacheFolder.Path() / "archive.sqlite3";
};

TEST_F(ClimateScan, WorksOutEachFlightsClimateValuesOnceAndTakesThemFromTheCache) {
    const ArchiveScan first = Scan();
    // read counts the flights worked out from their files; those answered by the cache are not in
    // it, as the 0 of the second scan shows.
    ASSERT_EQ(first.read, 5u);
    const ArchiveEntry& early = Named(first, "20090112-0000.TAE03");
    ASSERT_TRUE(early.climate.surfaces[At500]);
    EXPECT_EQ(early.climate.surfaces[At500]->t, -24);
    EXPECT_EQ(early.climate.surfaces[At500]->z, 5600);
    EXPECT_FALSE(early.climate.surfaces[At50]) << "the flight ended at 150 hPa";
    EXPECT_EQ(January500(first), (Statistic{3, -22.0, 2.0}));
    EXPECT_EQ(ClimatologyOf(first.entries).months[0].levels[At50].t.n, 2);
    EXPECT_EQ(Named(first, "20081231-0630.TAE03").climate.tempMismatches, 0);
    EXPECT_EQ(Named(first, "20081230-0630.TAE03").climate.tempMismatches, 1)
        << "its message codes another temperature at 700 hPa";
    // No value here means that there was nothing to compare, which differs from the 0 of a message
    // that agrees.
    EXPECT_FALSE(Named(first, "20090110-0000.TAE03").climate.tempMismatches)
        << "a flight without a КН-04 text";

    const ArchiveScan second = Scan();
    EXPECT_EQ(second.read, 0u);
    ASSERT_EQ(second.entries.size(), first.entries.size());
    for (std::size_t i = 0; i < first.entries.size(); ++i)
        EXPECT_EQ(second.entries[i].climate, first.entries[i].climate) << first.entries[i].mainFile;
}

TEST_F(ClimateScan, AChangedFlightChangesTheClimatology) {
    Scan();
    const fs::path changed = archive.Path() / "20090111-0000.TAE03";
    const auto written = fs::last_write_time(changed);
    test::WriteTae03(changed, test::Ascent(-25));
    // The new profile has the same size as the old one, so only the time can reveal the change.
    // Setting it two seconds on makes the difference certain even if both writes fall within one
    // tick of the file system's clock.
    fs::last_write_time(changed, written + std::chrono::seconds(2)); // same size, later
    const ArchiveScan scan = Scan();
    EXPECT_EQ(scan.read, 1u);
    // The flight now has -25 in place of -22: (-20 - 25 - 24) / 3 = -23.
    EXPECT_DOUBLE_EQ(*January500(scan).mean, -23);
}

TEST_F(ClimateScan, AFlightWhoseClimateValuesTheCacheLacksIsReadAgain) {
    Scan();
    // The main column is matched by its ending, so the temporary folder in front of the name does
    // not matter and just one row goes.
    Alter("DELETE FROM climate WHERE main LIKE '%20090110-0000.TAE03'");
    ArchiveScan scan = Scan();
    // Only the flight without climate values is read; the other four still come from the cache.
    EXPECT_EQ(scan.read, 1u);
    EXPECT_EQ(January500(scan).n, 3);
    // A cache of the layout before the climate values: rebuilt, every flight read again.
    Alter("DROP TABLE climate; PRAGMA user_version = 2");
    scan = Scan();
    EXPECT_EQ(scan.read, 5u);
    EXPECT_EQ(January500(scan), (Statistic{3, -22.0, 2.0}));
    // The rebuilt cache is complete, so the next scan reads nothing.
    EXPECT_EQ(Scan().read, 0u);
}

} // namespace
} // namespace vkt
