#include "tae03_flights.h"

#include "temp_folder.h"

#include <cstdio>
#include <string>

namespace vkt::test {

namespace {

std::string Field(const char* format, std::optional<int> value, int width) {
    if (!value)
        return std::string(static_cast<std::size_t>(width), ' ');
    char text[16];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

} // namespace

std::vector<TableLevel> Ascent(double t500, double topPressure) {
    const std::vector<TableLevel> all = {
        {1000, 100, 15, 80, 270, 5},    {850, 1500, 5, 70, 270, 10},
        {700, 3000, -5, 60, 270, 15},   {500, 5600, t500, 50, 270, 20},
        {300, 9200, -45, 40, 270, 30},  {200, 11800, -55, 30, 270, 40},
        {100, 16200, -55, 20, 270, 20}, {50, 20600, -55, 10, 270, 10},
        {10, 31000, -40, {}, 270, 10},
    };
    std::vector<TableLevel> levels;
    for (const TableLevel& level : all)
        if (level.p >= topPressure)
            levels.push_back(level);
    return levels;
}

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

} // namespace vkt::test
