#include "archive/flight_discovery.h"

#include "flights/coordinate_files.h"
#include "flights/flight_files.h"
#include "store/ground_system.h"
#include "store/misc_lib.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

namespace vkt {

namespace fs = std::filesystem;

namespace {

// One file of a folder with its upper-cased extension (".prof.1" is one extension).
struct FolderFile {
    std::string name;
    std::string extension;
};

// The files of one folder by flight: the upper-cased base name is the flight's key.
using FlightGroups = std::unordered_map<std::string, std::vector<FolderFile>>;

constexpr std::string_view ProfOneExtension = ".PROF.1";

struct FolderListing {
    std::vector<std::string> files; // in the folder's own order
    std::vector<fs::path> folders;  // sorted
    int error = 0;                  // errno when the folder could not be listed
};

// A file or a folder (symbolic links followed, a link to a folder not descended into).
enum class EntryType { File, Folder, Other };

EntryType TypeOf(const std::string& folder, const dirent& entry) {
    if (entry.d_type == DT_REG)
        return EntryType::File;
    if (entry.d_type == DT_DIR)
        return EntryType::Folder;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return EntryType::Other;
    struct stat status {};
    const std::string path = folder + entry.d_name;
    if (::stat(path.c_str(), &status) != 0)
        return EntryType::Other;
    if (S_ISREG(status.st_mode))
        return EntryType::File;
    return entry.d_type == DT_UNKNOWN && S_ISDIR(status.st_mode) ? EntryType::Folder
                                                                 : EntryType::Other;
}

// readdir, not directory_iterator: an archive folder holds tens of thousands of files, and
// the names are all that is needed of them.
FolderListing List(const fs::path& folder) {
    FolderListing listing;
    DIR* directory = ::opendir(folder.c_str());
    if (!directory) {
        listing.error = errno;
        return listing;
    }
    const std::string prefix = FolderWithSeparator(folder);
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        switch (TypeOf(prefix, *entry)) {
        case EntryType::File:
            listing.files.emplace_back(name);
            break;
        case EntryType::Folder:
            listing.folders.push_back(prefix + entry->d_name);
            break;
        case EntryType::Other:
            break;
        }
    }
    ::closedir(directory);
    std::sort(listing.folders.begin(), listing.folders.end());
    return listing;
}

// Each group's files sorted by name.
FlightGroups GroupFiles(const std::vector<std::string>& files) {
    FlightGroups groups;
    groups.reserve(files.size() / 4);
    for (const std::string& name : files) {
        const std::string upper = UpperAscii(name);
        std::size_t cut = upper.rfind('.');
        if (upper.ends_with(ProfOneExtension))
            cut = upper.size() - ProfOneExtension.size();
        if (cut == std::string::npos)
            cut = upper.size();
        groups[upper.substr(0, cut)].push_back({name, upper.substr(cut)});
    }
    for (auto& [base, group] : groups)
        std::sort(group.begin(), group.end(),
                  [](const FolderFile& a, const FolderFile& b) { return a.name < b.name; });
    return groups;
}

const FolderFile* WithExtension(const std::vector<FolderFile>& files, std::string_view extension) {
    for (const FolderFile& file : files)
        if (file.extension == extension)
            return &file;
    return nullptr;
}

struct MainFile {
    const FolderFile* file;
    FlightKind kind;
};

// The main file and kind of a group that has a level file, a raw profile or telemetry.
std::optional<MainFile> MainOf(const std::vector<FolderFile>& files) {
    const auto found =
        [&files](std::initializer_list<std::string_view> extensions) -> const FolderFile* {
        for (const std::string_view extension : extensions)
            if (const FolderFile* file = WithExtension(files, extension))
                return file;
        return nullptr;
    };
    if (const FolderFile* tae = found({".TAE03"}))
        return MainFile{tae, FlightKind::MarlVektorTae};
    if (const FolderFile* tae = found({".TAE3"}))
        return MainFile{tae, found({ProfOneExtension, ".PROF", ".RAW"}) ? FlightKind::MarlVektorTae
                                                                        : FlightKind::AvkApTae3};
    if (const FolderFile* raw = found({".RAWDATA", ".RAW"}))
        return MainFile{raw, FlightKind::Raw};
    if (const FolderFile* telemetry = found({".TU", ".CRD"}))
        return MainFile{telemetry, FlightKind::TuCrd};
    if (const FolderFile* edt = found({".EDT"}))
        return MainFile{edt, FlightKind::AvkLotEdt};
    return std::nullopt;
}

// The walk over the folders; the folders of coordinate files are listed once each.
class Discovery {
public:
    explicit Discovery(std::vector<ScanProblem>* problems) : problems_(problems) {}

    FolderListing Listed(const fs::path& folder) {
        FolderListing listing = List(folder);
        if (listing.error != 0 && problems_)
            problems_->push_back(
                {ScanProblem::Kind::FolderNotRead, folder.string(), listing.error, {}});
        return listing;
    }

    void AddFlightsOf(const fs::path& folder, const std::vector<std::string>& files) {
        const std::string prefix = FolderWithSeparator(folder);
        for (const auto& [base, group] : GroupFiles(files))
            AddFlightsOfGroup(prefix, group);
    }

    std::vector<FlightFiles> Flights() && {
        std::sort(flights_.begin(), flights_.end(), [](const FlightFiles& a, const FlightFiles& b) {
            return a.main.native() < b.main.native();
        });
        return std::move(flights_);
    }

private:
    // prefix: the folder with its trailing "/".
    void AddFlightsOfGroup(const std::string& prefix, const std::vector<FolderFile>& files) {
        if (const auto main = MainOf(files)) {
            FlightFiles flight{prefix + main->file->name, main->kind, {}};
            for (const FolderFile& file : files)
                if (&file != main->file)
                    flight.companions.push_back(prefix + file.name);
            if (flight.kind == FlightKind::AvkLotEdt)
                AddCoordinateFiles(flight);
            flights_.push_back(std::move(flight));
            return;
        }
        const FolderFile* telemetry = WithExtension(files, "");
        for (const FolderFile& file : files) {
            if (&file == telemetry || !IsKnLevelFileName(file.name))
                continue;
            FlightFiles flight{prefix + file.name, FlightKind::AvkMKn, {}};
            if (telemetry)
                flight.companions.push_back(prefix + telemetry->name);
            flights_.push_back(std::move(flight));
        }
    }

    // The CR? coordinate files of an EDT flight; each folder of them is listed once.
    void AddCoordinateFiles(FlightFiles& flight) {
        const CoordinateFilePattern pattern = CoordinateFilesOf(flight.main);
        auto listed = coordinateFolders_.find(pattern.folder.native());
        if (listed == coordinateFolders_.end())
            listed =
                coordinateFolders_.emplace(pattern.folder.native(), Listed(pattern.folder).files)
                    .first;
        const std::string prefix = FolderWithSeparator(pattern.folder);
        for (const std::string& name : listed->second)
            if (MatchesMask(name, pattern.mask))
                flight.companions.push_back(prefix + name);
    }

    std::vector<FlightFiles> flights_;
    std::map<std::string, std::vector<std::string>> coordinateFolders_;
    std::vector<ScanProblem>* problems_;
};

} // namespace

std::vector<FlightFiles> FindFlights(const fs::path& folder, bool recursive,
                                     std::vector<ScanProblem>* problems) {
    Discovery discovery(problems);
    std::vector<fs::path> pending{folder};
    while (!pending.empty()) {
        const fs::path next = std::move(pending.back());
        pending.pop_back();
        FolderListing listing = discovery.Listed(next);
        discovery.AddFlightsOf(next, listing.files);
        if (recursive)
            pending.insert(pending.end(), listing.folders.rbegin(), listing.folders.rend());
    }
    return std::move(discovery).Flights();
}

std::string_view FileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string GroundSystemOf(const FlightFiles& flight) {
    std::optional<GroundSystem> system;
    if (const auto kind = PrimaryFileKind(flight.kind))
        system = GroundSystemOfFlight(*kind, flight.main.filename().string());
    else
        system = flight.kind == FlightKind::AvkMKn ? GroundSystem::AvkM : GroundSystem::AvkLot;
    return system ? std::string(GroundSystemCode(*system)) : std::string();
}

} // namespace vkt
