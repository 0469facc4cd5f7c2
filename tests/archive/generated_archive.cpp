#include "generated_archive.h"

#include "store/records.h"

#include <unistd.h>

#include <cstring>

namespace vkt::archive_test {

namespace fs = std::filesystem;

namespace {

const fs::path Fixtures = fs::path(VKT_SOURCE_DIR) / "tests" / "pipeline" / "fixtures";

// Every file of a fixture flight, written under the new base name with its extension.
void CopyFlight(const TempFolder& folder, const std::string& fixture, const std::string& oldBase,
                const std::string& newBase) {
    for (const auto& file : fs::directory_iterator(Fixtures / fixture)) {
        const std::string name = file.path().filename().string();
        if (name.starts_with(oldBase + "."))
            folder.Write(newBase + name.substr(oldBase.size()), ReadFileBytes(file.path()));
    }
}

std::string EdtBytes() {
    std::string bytes(32, ' ');
    for (int i = 0; i < 12; ++i) {
        LevelRecord level;
        level.Pressure = 1000.0f - 60.0f * i;
        level.Temperature = 12.0f - 5.0f * i;
        level.Humidity = 80.0f - 5.0f * i;
        level.Height = 200.0f + 600.0f * i;
        level.WindDir = 250.0f + 5.0f * i;
        level.WindSpeed = 4.0f + 2.0f * i;
        bytes.append(reinterpret_cast<const char*>(&level), sizeof level);
    }
    return bytes;
}

// A typed record file of 21-byte coordinate records: time, range in 10 m, elevation and
// azimuth in 0.06 degrees, a flag byte.
std::string CoordinateBytes() {
    std::string bytes = "CR1 A0011231   ";
    bytes += static_cast<char>(21);
    bytes += '\0';
    for (int i = 0; i < 30; ++i) {
        char record[21] = {};
        const float values[] = {4.0f * i, 3.0f + 25.0f * i, 900.0f, 600.0f + 20.0f * i};
        std::memcpy(record + 2, values, sizeof values);
        bytes.append(record, sizeof record);
    }
    return bytes;
}

} // namespace

GeneratedArchive::GeneratedArchive(bool withUnreadable) {
    CopyFlight(folder, "marl", "20081231-0630", "20081231-0630");
    CopyFlight(folder, "marl", "20081231-0630", "20090101-0630");
    CopyFlight(folder, "marl", "20081231-0630", "20090131-1800");
    CopyFlight(folder, "marl", "20081231-0630", "20090201-0000");
    CopyFlight(folder, "vektor", "20090315-0000", "31.1.2009-1200");
    CopyFlight(folder, "avkap", "20090101-1200", "20090101-1200");
    CopyFlight(folder, "raw", "20081230-0630", "20081230-0630");
    folder.Write("20090102-0000.TU", ReadFileBytes(Fixtures / "raw" / "20081230-0630.TU"));
    folder.Write("20090102-0000.CRD", ReadFileBytes(Fixtures / "raw" / "20081230-0630.CRD"));
    folder.Write("KN123456.789", ReadFileBytes(Fixtures / "avkm" / "KN123456.789"));
    folder.Write("KN123456", ReadFileBytes(Fixtures / "avkm" / "KN123456"));
    folder.Write(AvkLot, EdtBytes());
    folder.Write("RESULT/A0011231.RES",
                 ReadFileBytes(Fixtures / "lot" / "RESULT" / "A0011231.RES"));
    folder.Write("DATA/A0011231.CR1", CoordinateBytes());
    folder.Write(NoHeader, "no table in this report\r\n");
    CopyFlight(folder, "marl", "20081231-0630", "20090106-0000");
    std::string badTemperature = ReadFileBytes(Fixtures / "marl" / "20081231-0630.TAE03");
    badTemperature.replace(badTemperature.find("   -0.3"), 7, "   x0.3");
    folder.Write(BadTemperature, badTemperature);
    fs::create_directories(folder.Path() / FolderLikeFlight);
    folder.Write(std::string(FolderLikeFlight) + "/readme.txt", "not a flight\r\n");
    if (withUnreadable) {
        const fs::path file =
            folder.Write(Unreadable, ReadFileBytes(Fixtures / "marl" / "20081231-0630.TAE03"));
        fs::permissions(file, fs::perms::none);
    }
}

bool PermissionsStopReads() {
    return ::geteuid() != 0;
}

} // namespace vkt::archive_test
