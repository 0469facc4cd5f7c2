#include "climate_flights.h"

#include "temp_folder.h"

#include <cstdio>

namespace vkt::archive_test {

namespace {

std::string Field(const char* format, std::optional<int> value, int width) {
    if (!value)
        return std::string(static_cast<std::size_t>(width), ' ');
    char text[16];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

} // namespace

void WriteTae03(const std::filesystem::path& file, const std::vector<TableLevel>& levels) {
    std::string text = "VEKTOR-M  VYPUSK\r\n    H      P      T    U   D    V   TD\r\n";
    int number = 1;
    for (const TableLevel& level : levels) {
        char line[64];
        std::snprintf(line, sizeof line, "%6d%7.3f%7.1f%7.1f", number++, level.z / 1000, level.p,
                      level.t);
        text += line;
        text += Field("%4d", level.rh, 4) + Field("%4d", level.dir, 4) +
                Field("%6d", level.speed, 6) + "\r\n";
    }
    WriteFileBytes(file, text);
}

ArchiveEntry DatedEntry(int year, int month, int day, std::optional<int> hour) {
    ArchiveEntry entry;
    char name[40];
    std::snprintf(name, sizeof name, "/archive/%04d%02d%02d-%02d00.TAE03", year, month, day,
                  hour.value_or(0));
    entry.mainFile = name;
    entry.launch = LaunchTime{year, month, day, hour, hour ? std::optional(0) : std::nullopt};
    return entry;
}

} // namespace vkt::archive_test
