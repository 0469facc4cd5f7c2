// Where the CR? coordinate files of an АВК-ЛОТ flight lie: in the folder DATA beside
// the folder RESULT of its EDT level files, named like the EDT file with the last
// character of the base name and of the extension free.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vkt {

struct CoordinateFilePattern {
    std::filesystem::path folder; // spelled as the disk has it
    std::string mask;             // "*" and "?" as MatchesMask reads them
};

// The EDT name upper-cased with the extension ".CR?" and the last character of its base
// name replaced by "?", in the folder whose last "RESULT" (in any letter case) becomes
// "DATA", else the EDT's own folder: /arch/RESULT/A0011231.EDT gives /arch/DATA and
// A001123?.CR?.
CoordinateFilePattern CoordinateFilesOf(const std::filesystem::path& edtFile);

// The first coordinate file of the flight by name; none when its folder holds none.
std::optional<std::filesystem::path> FirstCoordinateFile(const std::filesystem::path& edtFile);

} // namespace vkt
