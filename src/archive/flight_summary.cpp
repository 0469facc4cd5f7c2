#include "archive/flight_summary.h"

#include "analysis/sounding_analysis.h"
#include "archive/flight_launch.h"
#include "archive/key_figures.h"
#include "export/station_info.h"
#include "flights/flight_files.h"
#include "readers/cut_file.h"
#include "readers/edt_res_reader.h"
#include "readers/format_sizes.h"
#include "readers/kn_reader.h"
#include "readers/profile_reader.h"
#include "readers/tae_reader.h"
#include "readers/tu_crd_reader.h"
#include "store/code_page.h"
#include "store/ground_system.h"
#include "store/misc_lib.h"
#include "store/text_stream.h"
#include "temp/flight_level_marks.h"

#include <algorithm>
#include <exception>

namespace vkt {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t ErrorTextLimit = 240; // a damaged raw profile reports every line

// The readers' messages become the entry's error text; no dialog is ever answered.
class CollectingPort : public OperatorPort {
public:
    explicit CollectingPort(std::string& error) : error_(error) {}
    void message(std::string_view text) override { Note(text); }
    void error(std::string_view text) override { Note(text); }
    std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    void busy(bool) override {}

    void Note(std::string_view text) {
        if (error_.size() >= ErrorTextLimit)
            return;
        if (!error_.empty())
            error_ += "; ";
        error_ += CutAtCharacter(text, ErrorTextLimit - std::min(error_.size(), ErrorTextLimit));
    }

private:
    std::string& error_;
};

std::optional<fs::path> CompanionWith(const FlightFiles& flight, std::string_view extension) {
    for (const std::string& file : flight.companions) {
        if (UpperAscii(FileNameOf(file)).ends_with(UpperAscii(extension)))
            return fs::path(file);
    }
    return std::nullopt;
}

// Runs one reading step; what it throws goes into the error text, later steps still run.
template <class Step> void Guarded(CollectingPort& port, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        port.Note(error.what());
    }
}

template <class Compare> void Keep(std::optional<double>& extreme, double value, Compare better) {
    if (!extreme || better(value, *extreme))
        extreme = value;
}

// A text file's lines decoded as the load decodes them (one conversion for the file);
// a file larger than maxBytes is refused (InOutError) before it is read.
std::vector<std::string> DecodedTextLines(const std::string& file, std::uintmax_t maxBytes) {
    TextStream text(file, maxBytes);
    TextConversion toUtf8 = TextConversion::Cp1251ToUtf8();
    std::vector<std::string> lines;
    std::string line;
    while (!text.AtEnd()) {
        text.ReadTextLine(line);
        lines.push_back(toUtf8(line));
    }
    return lines;
}

// The КН-04 text beside a level file; none without one.
std::optional<std::string> TempTextOf(const FlightFiles& flight) {
    if (flight.kind != FlightKind::AvkApTae3 && flight.kind != FlightKind::MarlVektorTae)
        return std::nullopt;
    const std::string name = UpperAscii(KnTextName(UpperAscii(flight.main.filename().string())));
    for (const std::string& file : flight.companions) {
        if (UpperAscii(FileNameOf(file)) != name)
            continue;
        std::string text;
        for (const std::string& line : DecodedTextLines(file, MaxTempFileBytes))
            (text += line) += '\n';
        return text;
    }
    return std::nullopt;
}

// The flight's КН-04 text held against it, as the load holds it.
std::optional<int> TempMismatchesOfFlight(const FlightFiles& flight, const Sounding& sounding,
                                          const SoundingAnalysis& analysis) {
    const auto text = TempTextOf(flight);
    if (!text)
        return std::nullopt;
    const std::vector<FlightLevelMark> marks =
        FlightLevelMarks(DecodedTextLines(flight.main.string(), MaxLevelFileBytes));
    return TempMismatchesOf(*text, sounding, analysis, flight.main.filename().string(), marks);
}

// The figures and the climate values of the levels, and the КН-04 text held against them.
// dewPoints: the file's own dew point of each level, or empty (BuildSounding).
void TakeLevels(ArchiveEntry& entry, const tMyBaseArray<LevelRecord>& levels,
                const tMyBaseArray<float>& dewPoints, const FlightFiles& flight,
                CollectingPort& port) {
    entry.levels = levels.Count();
    for (const LevelRecord& level : levels.Records()) {
        if (IsPresent(level.Height))
            Keep(entry.highestHeight, level.Height, std::greater<>());
        if (IsPresent(level.Pressure) && level.Pressure > 0)
            Keep(entry.lowestPressure, level.Pressure, std::less<>());
    }
    if (levels.Empty())
        return;
    const Sounding sounding = BuildSounding(levels.Records(), dewPoints.Records());
    const SoundingAnalysis analysis = AnalyseSounding(sounding);
    entry.figures = KeyFiguresOf(analysis);
    entry.climate = FlightClimateOf(sounding, analysis);
    Guarded(port, [&] {
        entry.climate.tempMismatches = TempMismatchesOfFlight(flight, sounding, analysis);
    });
}

template <class Sample>
void TakeDuration(ArchiveEntry& entry, const tMyBaseArray<Sample>& samples) {
    for (const Sample& sample : samples.Records())
        if (IsPresent(sample.Time))
            Keep(entry.duration, sample.Time, std::greater<>());
}

void TakeProfile(ArchiveEntry& entry, const tMyBaseArray<ProfSample>& samples) {
    entry.rawSamples = samples.Count();
    TakeDuration(entry, samples);
    if (entry.levels > 0)
        return;
    for (const ProfSample& sample : samples.Records())
        if (IsPresent(sample.Height))
            Keep(entry.highestHeight, sample.Height, std::greater<>());
}

// The raw profile of a processed-level flight, by the primary load's rules.
std::optional<std::pair<fs::path, bool>> RawProfileOf(const FlightFiles& flight, FlightKind kind) {
    const FileKind fileKind = PrimaryFileKind(kind).value_or(FileKind::MarlVektor);
    for (const ProfileCandidate& candidate : RawProfileCandidates(fileKind))
        if (const auto file = CompanionWith(flight, candidate.extension))
            return std::pair{*file, candidate.profFormat};
    return std::nullopt;
}

// The telemetry of a flight without a raw profile, else its coordinates.
void ReadTelemetry(const FlightFiles& flight, SoundingStore& store, CollectingPort& port) {
    const std::string chosen = UpperAscii(flight.main.extension().string());
    const auto tu = chosen == ".TU" ? std::optional(flight.main) : CompanionWith(flight, ".tu");
    if (tu) {
        ReadTu(store.PrimaryTu, port, *tu);
        return;
    }
    if (const auto crd =
            chosen == ".CRD" ? std::optional(flight.main) : CompanionWith(flight, ".CRD"))
        ReadCrd(store.PrimaryCrd, port, *crd);
}

// A ".TAE3" file without the АВК-АП header is read as the МАРЛ / Вектор report it then
// is. False when the АВК-АП reader raised (its error is in the port).
bool ReadAvkApLevels(ArchiveEntry& entry, const FlightFiles& flight, SoundingStore& store,
                     CollectingPort& port) {
    std::string notes;
    CollectingPort avkAp(notes);
    try {
        ReadTaeAvkAp(store, avkAp, flight.main, LevelTarget::Primary);
    } catch (const std::exception& error) {
        port.Note(notes);
        port.Note(error.what());
        return false;
    }
    if (store.PrimaryLevels.Count() == 0 && notes == TaeNoHeaderMessage) {
        entry.kind = FlightKind::MarlVektorTae;
        entry.groundSystem = GroundSystemCode(GroundSystem::MarlVektor);
    } else if (!notes.empty()) {
        port.Note(notes);
    }
    return true;
}

void ReadTaeFlight(ArchiveEntry& entry, const FlightFiles& flight, SoundingStore& store,
                   CollectingPort& port) {
    Guarded(port, [&] {
        if (entry.kind == FlightKind::AvkApTae3 && !ReadAvkApLevels(entry, flight, store, port))
            return;
        if (entry.kind == FlightKind::MarlVektorTae)
            ReadTaeMarlVektor(store, port, flight.main, LevelTarget::Primary);
    });
    const auto profile = RawProfileOf(flight, entry.kind);
    Guarded(port, [&] {
        if (profile)
            ReadProfile(store, port, profile->first, profile->second);
        else
            ReadTelemetry(flight, store, port);
    });
}

void ReadKnFlight(const FlightFiles& flight, SoundingStore& store, CollectingPort& port) {
    Guarded(port, [&] { ReadKnLevels(store, port, flight.main); });
    if (!flight.companions.empty())
        Guarded(port, [&] { ReadKnTelemetry(store, port, flight.companions.front()); });
}

bool IsCoordinateFile(const std::string& file) {
    const std::string extension = UpperAscii(ExtensionOf(FileNameOf(file)));
    return extension.size() == 4 && extension.starts_with(".CR");
}

void ReadEdtFlight(const FlightFiles& flight, SoundingStore& store, CollectingPort& port) {
    Guarded(port, [&] { ReadEdtLevels(store, port, flight.main); });
    const auto coordinates =
        std::find_if(flight.companions.begin(), flight.companions.end(), IsCoordinateFile);
    if (coordinates != flight.companions.end())
        Guarded(port, [&] { ReadResCoordinates(store, port, *coordinates); });
}

// The figures of what the readers left in the lists, a damaged file's part included.
void TakeFigures(ArchiveEntry& entry, const SoundingStore& store, const FlightFiles& flight,
                 CollectingPort& port) {
    const bool secondary = entry.kind == FlightKind::AvkMKn || entry.kind == FlightKind::AvkLotEdt;
    TakeLevels(entry, secondary ? store.SecondaryLevels : store.PrimaryLevels,
               secondary ? store.SecondaryDewPoints : store.PrimaryDewPoints, flight, port);
    if (!store.ProfSamples.Empty()) {
        TakeProfile(entry, store.ProfSamples);
        return;
    }
    const auto& tu = secondary ? store.SecondaryTu : store.PrimaryTu;
    const auto& crd = secondary ? store.SecondaryCrd : store.PrimaryCrd;
    entry.rawSamples = tu.Count() + crd.Count();
    TakeDuration(entry, tu);
    TakeDuration(entry, crd);
}

// The flights whose main file is a text table of levels.
bool HasTextLevelFile(FlightKind kind) {
    return kind == FlightKind::AvkApTae3 || kind == FlightKind::MarlVektorTae ||
           kind == FlightKind::AvkMKn;
}

void ReadStation(ArchiveEntry& entry, const FlightFiles& flight, CollectingPort& port) {
    const auto file = CompanionWith(flight, std::string(StationInfoExtension));
    if (!file)
        return;
    Guarded(port, [&] {
        const auto info = ReadStationInfo(*file);
        if (!info)
            return;
        StationPlace place{info->SynopticIndex, std::nullopt, std::nullopt, info->HeightKm * 1000};
        if (info->Located()) {
            place.latitude = info->Latitude;
            // As the trajectory exports count it; the АВК-М and АВК-ЛОТ flights as written.
            const auto kind = PrimaryFileKind(entry.kind);
            place.longitude = kind ? ExportLongitude(*info, *kind) : info->Longitude;
        }
        entry.station = place;
    });
}

void ClearLists(SoundingStore& store) {
    store.PrimaryLevels.Clear();
    store.SecondaryLevels.Clear();
    store.PrimaryDewPoints.Clear();
    store.SecondaryDewPoints.Clear();
    store.PrimaryTu.Clear();
    store.PrimaryCrd.Clear();
    store.SecondaryTu.Clear();
    store.SecondaryCrd.Clear();
    store.ProfSamples.Clear();
}

std::string CompanionNames(const FlightFiles& flight) {
    std::string names;
    for (const std::string& file : flight.companions) {
        if (!names.empty())
            names += "; ";
        names += FileNameOf(file);
    }
    return names;
}

} // namespace

ArchiveEntry SummariseFlight(const FlightFiles& flight, SoundingStore& scratch) {
    ArchiveEntry entry;
    entry.mainFile = flight.main.string();
    entry.kind = flight.kind;
    entry.groundSystem = GroundSystemOf(flight);
    entry.launch = LaunchTimeOfFlight(flight.main.filename().string(), flight.kind);
    entry.companions = CompanionNames(flight);
    CollectingPort port(entry.error);
    ClearLists(scratch);
    switch (flight.kind) {
    case FlightKind::AvkApTae3:
    case FlightKind::MarlVektorTae:
        ReadTaeFlight(entry, flight, scratch, port);
        break;
    case FlightKind::Raw: // the raw file only names the flight, as in the load
    case FlightKind::TuCrd:
        Guarded(port, [&] { ReadTelemetry(flight, scratch, port); });
        break;
    case FlightKind::AvkMKn:
        ReadKnFlight(flight, scratch, port);
        break;
    case FlightKind::AvkLotEdt:
        ReadEdtFlight(flight, scratch, port);
        break;
    }
    if (const auto cut = HasTextLevelFile(flight.kind)          ? CutFileWarning(flight.main)
                         : flight.kind == FlightKind::AvkLotEdt ? EdtCutWarning(flight.main)
                                                                : std::nullopt)
        port.Note(*cut);
    TakeFigures(entry, scratch, flight, port);
    ReadStation(entry, flight, port);
    return entry;
}

} // namespace vkt
