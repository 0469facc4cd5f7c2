#include "archive/flight_discovery.h"

#include "commands/flight_dialogs.h"
#include "commands/flight_files.h"
#include "store/misc_lib.h"

#include <algorithm>
#include <map>
#include <string>
#include <system_error>

namespace vkt {

namespace fs = std::filesystem;

namespace {

// One file of a folder: its base name (upper-cased, the key of its flight) and its
// upper-cased extension; ".prof.1" is one extension.
struct FolderFile {
    fs::path path;
    std::string extension;
};

using FlightGroups = std::map<std::string, std::vector<FolderFile>>;

constexpr std::string_view ProfOneExtension = ".PROF.1";

FolderFile Split(const fs::path& path, std::string& base) {
    const std::string name = path.filename().string();
    const std::string upper = UpperAscii(name);
    std::size_t cut = upper.rfind('.');
    if (upper.ends_with(ProfOneExtension))
        cut = upper.size() - ProfOneExtension.size();
    if (cut == std::string::npos)
        cut = upper.size();
    base = upper.substr(0, cut);
    return {path, upper.substr(cut)};
}

FlightGroups GroupFilesOf(const fs::path& folder) {
    FlightGroups groups;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError))
            continue;
        std::string base;
        FolderFile file = Split(it->path(), base);
        groups[base].push_back(std::move(file));
    }
    for (auto& [base, files] : groups)
        std::sort(files.begin(), files.end(),
                  [](const FolderFile& a, const FolderFile& b) { return a.path < b.path; });
    return groups;
}

const FolderFile* WithExtension(const std::vector<FolderFile>& files, std::string_view extension) {
    for (const FolderFile& file : files)
        if (file.extension == extension)
            return &file;
    return nullptr;
}

bool IsKnLevelFile(const FolderFile& file) {
    const std::string name = file.path.filename().string();
    return MatchesMask(name, "KN*.*") || MatchesMask(name, "*.KN");
}

// The main file and kind of a group that has a level file, a raw profile or telemetry.
std::optional<FlightFiles> MainOf(const std::vector<FolderFile>& files) {
    const auto found =
        [&files](std::initializer_list<std::string_view> extensions) -> const FolderFile* {
        for (const std::string_view extension : extensions)
            if (const FolderFile* file = WithExtension(files, extension))
                return file;
        return nullptr;
    };
    const auto flight = [](const FolderFile* file, FlightKind kind) {
        return FlightFiles{file->path, kind, {}};
    };
    if (const FolderFile* tae = found({".TAE03"}))
        return flight(tae, FlightKind::MarlVektorTae);
    if (const FolderFile* tae = found({".TAE3"}))
        return flight(tae, found({ProfOneExtension, ".PROF", ".RAW"}) ? FlightKind::MarlVektorTae
                                                                      : FlightKind::AvkApTae3);
    if (const FolderFile* raw = found({".RAWDATA", ".RAW"}))
        return flight(raw, FlightKind::Raw);
    if (const FolderFile* telemetry = found({".TU", ".CRD"}))
        return flight(telemetry, FlightKind::TuCrd);
    if (const FolderFile* edt = found({".EDT"}))
        return flight(edt, FlightKind::AvkLotEdt);
    return std::nullopt;
}

// The CR? coordinate files of an EDT flight, where its coordinate dialog opens.
void AddCoordinateFiles(FlightFiles& flight) {
    const FileDialogRequest dialog = CoordinateDialog(flight.main);
    std::error_code ec;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(dialog.folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (it->is_regular_file(kindError) &&
            MatchesMask(it->path().filename().string(), dialog.fileName))
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    flight.companions.insert(flight.companions.end(), found.begin(), found.end());
}

void AddFlightsOfGroup(const std::vector<FolderFile>& files, std::vector<FlightFiles>& flights) {
    if (auto flight = MainOf(files)) {
        for (const FolderFile& file : files)
            if (file.path != flight->main)
                flight->companions.push_back(file.path);
        if (flight->kind == FlightKind::AvkLotEdt)
            AddCoordinateFiles(*flight);
        flights.push_back(std::move(*flight));
        return;
    }
    const FolderFile* telemetry = WithExtension(files, "");
    for (const FolderFile& file : files) {
        if (&file == telemetry || !IsKnLevelFile(file))
            continue;
        FlightFiles flight{file.path, FlightKind::AvkMKn, {}};
        if (telemetry)
            flight.companions.push_back(telemetry->path);
        flights.push_back(std::move(flight));
    }
}

std::vector<fs::path> FoldersToScan(const fs::path& folder, bool recursive) {
    std::vector<fs::path> folders{folder};
    if (!recursive)
        return folders;
    std::error_code ec;
    for (fs::recursive_directory_iterator
             it(folder, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (it->is_directory(kindError) && !it->is_symlink(kindError))
            folders.push_back(it->path());
        else if (it->is_directory(kindError))
            it.disable_recursion_pending();
    }
    return folders;
}

} // namespace

std::vector<FlightFiles> FindFlights(const fs::path& folder, bool recursive) {
    std::vector<FlightFiles> flights;
    for (const fs::path& each : FoldersToScan(folder, recursive))
        for (const auto& [base, files] : GroupFilesOf(each))
            AddFlightsOfGroup(files, flights);
    std::sort(flights.begin(), flights.end(),
              [](const FlightFiles& a, const FlightFiles& b) { return a.main < b.main; });
    return flights;
}

std::string GroundSystemOf(const FlightFiles& flight) {
    switch (flight.kind) {
    case FlightKind::AvkApTae3:
        return "АВК-АП";
    case FlightKind::MarlVektorTae:
        return "МАРЛ/Вектор";
    case FlightKind::Raw:
        return UpperAscii(flight.main.extension().string()) == ".RAWDATA" ? "АВК-АП"
                                                                          : "МАРЛ/Вектор";
    case FlightKind::TuCrd:
        return {};
    case FlightKind::AvkMKn:
        return "АВК-М";
    case FlightKind::AvkLotEdt:
        return "АВК-ЛОТ";
    }
    return {};
}

} // namespace vkt
