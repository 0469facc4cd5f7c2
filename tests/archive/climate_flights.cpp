/*
 * Supplies the climatology tests with flights in two forms. One function fills a folder with
 * files, partly generated and partly copied from the source tree, for tests that scan; the other
 * builds a single entry in memory, with no file behind it.
 */
#include "climate_flights.h"

#include "tae03_flights.h"
#include "temp_folder.h"

#include <cstdio>

namespace vkt::archive_test {

void WriteClimateArchive(const std::filesystem::path& folder) {
    test::WriteTae03(folder / "20090110-0000.TAE03", test::Ascent(-20));
    test::WriteTae03(folder / "20090111-0000.TAE03", test::Ascent(-22));
    test::WriteTae03(folder / "20090112-0000.TAE03", test::Ascent(-24, 150));
    // Each flight is copied together with its message text under the same base name. copy_file
    // throws if a source is missing or the target already exists, so the folder must not hold
    // these names yet.
    for (const char* flight : {"20081230-0630", "20081231-0630"})
        for (const char* extension : {".TAE03", ".KN04"})
            std::filesystem::copy_file(std::filesystem::path(VKT_SOURCE_DIR) /
                                           "tests/commands/fixtures/temp" /
                                           (std::string(flight) + extension),
                                       folder / (std::string(flight) + extension));
}

ArchiveEntry DatedEntry(int year, int month, int day, std::optional<int> hour) {
    ArchiveEntry entry;
    char name[40];
    // An absent hour is written as 00 in the name, so only launch tells such an entry from one
    // launched at midnight.
    std::snprintf(name, sizeof name, "/archive/%04d%02d%02d-%02d00.TAE03", year, month, day,
                  hour.value_or(0));
    entry.mainFile = name;
    entry.launch = LaunchTime{year, month, day, hour, hour ? std::optional(0) : std::nullopt};
    return entry;
}

} // namespace vkt::archive_test
