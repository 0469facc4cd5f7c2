#include "flights/coordinate_files.h"

#include "flights/flight_files.h"
#include "store/misc_lib.h"

#include <system_error>

namespace vkt {

namespace fs = std::filesystem;

namespace {

// DATA beside RESULT, spelled as the disk has it.
fs::path CoordinateFolder(const fs::path& edtFolder) {
    std::string folder = edtFolder.string();
    const auto result = UpperAscii(folder).rfind("RESULT");
    if (result == std::string::npos)
        return edtFolder;
    folder.replace(result, std::string_view("RESULT").size(), "DATA");
    return ResolveFolderCase(folder);
}

} // namespace

CoordinateFilePattern CoordinateFilesOf(const fs::path& edtFile) {
    const std::string base = UpperAscii(FileNameNoExt(edtFile.filename().string()));
    return {CoordinateFolder(edtFile.parent_path()), WithLastCharacterReplaced(base, "?") + ".CR?"};
}

std::optional<fs::path> FirstCoordinateFile(const fs::path& edtFile) {
    const CoordinateFilePattern pattern = CoordinateFilesOf(edtFile);
    std::error_code ec;
    std::optional<fs::path> first;
    for (fs::directory_iterator it(pattern.folder, ec), end; !ec && it != end; it.increment(ec))
        if (MatchesMask(it->path().filename().string(), pattern.mask) &&
            (!first || it->path() < *first))
            first = it->path();
    return first;
}

} // namespace vkt
