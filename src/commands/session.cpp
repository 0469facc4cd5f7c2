#include "commands/session.h"

#include "charts/level_charts.h"
#include "charts/secondary_charts.h"
#include "charts/series_catalogue.h"
#include "commands/bufr_secondary.h"
#include "commands/flight_dialogs.h"
#include "commands/neighbour_pattern.h"
#include "commands/text_page.h"
#include "export/document_file.h"
#include "export/kml_document.h"
#include "export/static_map_page.h"
#include "export/station_info.h"
#include "export/trajectory.h"
#include "flights/flight_files.h"
#include "processing/process_primary.h"
#include "readers/bufr_temp_reader.h"
#include "readers/cut_file.h"
#include "readers/edt_res_reader.h"
#include "readers/format_sizes.h"
#include "readers/kn_reader.h"
#include "readers/period_reader.h"
#include "readers/profile_reader.h"
#include "readers/tae_reader.h"
#include "readers/tu_crd_reader.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "store/misc_lib.h"

#include <array>
#include <exception>
#include <system_error>

namespace vkt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MissingSuffix = " отсутствует!";

constexpr std::array<ChartId, ChartCount> ChartsInResetOrder{
    ChartId::ChrtTemp,    ChartId::ChrtWind, ChartId::ChrtSigTemp, ChartId::chrtSigDV,
    ChartId::chrtSigWind, ChartId::ChrtTLM,  ChartId::ChrtCRD,     ChartId::ChrtXY,
    ChartId::ChrtZ,       ChartId::ChrtTD,   ChartId::Chrt3D};

bool IsTaeName(std::string_view name) {
    const std::string_view extension = ExtensionOf(name);
    return extension == ".TAE3" || extension == ".TAE03";
}

// The level file of an АВК-М flight.
bool IsKnLevelName(std::string_view name) {
    return MatchesMask(name, "KN*.*") || MatchesMask(name, "*.KN");
}

bool IsEdtName(std::string_view name) {
    return MatchesMask(name, "*.EDT");
}

void NoteCutFile(std::vector<std::string>& warnings, const fs::path& levelFile) {
    if (auto warning = CutFileWarning(levelFile))
        warnings.push_back(std::move(*warning));
}

// A TAE file whose table is the other ground system's (the МАРЛ / Вектор reader takes an
// АВК-АП header too, and then reads its levels in the wrong columns): the warning, and
// the kind whose reader takes it.
std::optional<vkt::FileKind> NoteOtherKind(std::vector<std::string>& warnings,
                                           const fs::path& levelFile, vkt::FileKind chosen,
                                           int levelsRead) {
    const auto own = TaeKindOfContent(levelFile);
    if (!own || *own == chosen)
        return std::nullopt;
    warnings.push_back(
        "Файл " + levelFile.filename().string() + " записан как «" + FileKindDescription(*own) +
        "», а открыт как «" + FileKindDescription(chosen) +
        "»: " + (levelsRead == 0 ? "уровни не прочитаны" : "уровни прочитаны неверно"));
    return own;
}

fs::path FolderOf(const fs::path& file) {
    if (file.has_parent_path())
        return file.parent_path();
    std::error_code ec;
    return fs::current_path(ec);
}

std::string BareUpperName(const fs::path& file) {
    return UpperAscii(file.filename().string());
}

// The page of a text file decoded with one conversion for the whole file, and the line
// that counts the lines left out.
std::vector<std::string> DecodedPage(const TextPage& page, TextConversion decode) {
    std::vector<std::string> decoded;
    decoded.reserve(page.lines.size() + 1);
    for (const std::string& line : page.lines)
        decoded.push_back(decode(line));
    if (page.linesLeftOut > 0)
        decoded.push_back(MoreLinesLine(page.linesLeftOut));
    return decoded;
}

// An error of a reader, held back until what the readers stored before it is charted: a
// damaged file ends the command, but the records read from it are not lost. Once an
// error is held, no further reading runs.
class HeldError {
public:
    template <class Read> void Run(Read&& read) {
        if (error_)
            return;
        try {
            read();
        } catch (...) {
            error_ = std::current_exception();
        }
    }
    void Rethrow() const {
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

// The first file of the answer, or none when the dialog was cancelled.
std::optional<fs::path> ChosenFile(const std::optional<FileDialogAnswer>& answer) {
    if (!answer || answer->files.empty())
        return std::nullopt;
    return answer->files.front();
}

} // namespace

// The flight the operator chose in the flight dialog and the file kind it was chosen as.
struct Session::PrimaryChoice {
    fs::path file;    // as chosen
    fs::path folder;  // the folder of the chosen file: every derived file is looked up here
    std::string name; // bare, upper-cased
    vkt::FileKind kind = DefaultFileKind;
};

Session::Session(OperatorPort& port, const SessionSettings& settings)
    : port_(port), settings_(NormaliseSettings(settings)),
      series_(std::make_unique<SeriesCatalogue>()) {
    series_->CreateChartSeries();
}

Session::~Session() = default;

// Shows an error that the steps raise through the application's error box and reports
// whether the steps ran to their end; what follows the call runs on every way out. A
// document that could not be written is shown in the operator's words and kept among
// the failed writes.
template <class Steps> bool Session::RunGuarded(Steps&& steps) {
    try {
        steps();
        return true;
    } catch (const DocumentWriteError& error) {
        failedWrites_.emplace_back(error.what());
        port_.error(RussianWriteFailure(error));
    } catch (const std::exception& error) {
        port_.error(error.what());
    } catch (...) {
        port_.error("Неизвестная ошибка");
    }
    return false;
}

namespace {

std::optional<DataExport> DataExportOf(Command command) {
    switch (command) {
    case Command::ExportLevelsCsv:
        return DataExport::LevelsCsv;
    case Command::ExportGpx:
        return DataExport::Gpx;
    case Command::ExportNetcdf:
        return DataExport::Netcdf;
    case Command::ExportIgra2:
        return DataExport::Igra2;
    case Command::ExportBufr:
        return DataExport::Bufr;
    default:
        return std::nullopt;
    }
}

} // namespace

bool Session::CanRun(Command command) const {
    if (const std::optional<DataExport> data = DataExportOf(command))
        return DataExportEnabled(*data);
    const std::optional<MenuItem> item = EnablingItem(command);
    return !item || menu_.Enabled(*item);
}

bool Session::Run(Command command) {
    if (!CanRun(command))
        return false;
    switch (command) {
    case Command::Primary:
    case Command::PrimaryPrev:
    case Command::PrimarySame:
    case Command::PrimaryNext:
        idPrimaryAroundClick(*EnablingItem(command));
        break;
    case Command::Secondary:
        idSecondaryClick();
        break;
    case Command::SecondaryM:
        idSecondaryMClick();
        break;
    case Command::SecondaryLot:
        idSecondaryLOTClick();
        break;
    case Command::ClearSecondary:
        idClearSecondaryClick();
        break;
    case Command::ExportStaticMap:
        idGMStaticClick();
        break;
    case Command::ExportKml:
        idKMLClick();
        break;
    case Command::TdRequest:
        mniTDRequestClick();
        break;
    case Command::ExportLevelsCsv:
    case Command::ExportGpx:
    case Command::ExportNetcdf:
    case Command::ExportIgra2:
    case Command::ExportBufr:
        ExportData(*DataExportOf(command));
        break;
    case Command::SecondaryBufr:
        idSecondaryBufrClick();
        break;
    }
    return true;
}

// --- Primary load ------------------------------------------------------------------

void Session::idPrimaryAroundClick(MenuItem item) {
    if (item != MenuItem::idPrimary && item != MenuItem::idPrimaryPrev &&
        item != MenuItem::idPrimaryAround && item != MenuItem::idPrimaryNext)
        return;
    RunGuarded([&] {
        const std::string pattern = NeighbourPattern(store_.PrimaryFileName, item, FileKind());
        const std::string folder = NeighbourFolder(store_.DataFolder, store_.PrimaryFileName, item);
        const auto answer = ChooseFile(PrimaryFlightDialog(FileKind(), pattern, folder));
        const auto file = ChosenFile(answer);
        if (!file)
            return;
        if (const auto kind = FileKindOfFilterIndex(answer->filterIndex))
            settings_.FileKind = *kind;
        OpenChosenPrimary(*file, item);
    });
}

void Session::OpenPrimary(const fs::path& flight, vkt::FileKind kind) {
    RunGuarded([&] {
        settings_.FileKind = kind;
        std::error_code ec;
        const fs::path file = fs::absolute(flight, ec); // as the dialog answers
        OpenChosenPrimary(ec ? flight : file, MenuItem::idPrimary);
    });
}

void Session::OpenChosenPrimary(const fs::path& flight, MenuItem item) {
    const PrimaryChoice choice{flight, FolderOf(flight), BareUpperName(flight), FileKind()};
    if (IsLevelKind(choice.kind) && !IsTaeName(choice.name))
        return;
    if (LoadPrimary(choice) && item == MenuItem::idPrimary) {
        menu_.Enable(MenuItem::idPrimaryPrev);
        menu_.Enable(MenuItem::idPrimaryAround);
        menu_.Enable(MenuItem::idPrimaryNext);
    }
}

bool Session::LoadPrimary(const PrimaryChoice& choice) {
    primaryKind_ = choice.kind;
    menu_.Disable(MenuItem::idExportTraj);
    const std::optional<TabPage> remembered = activePage_;
    store_.DataFolder = FolderWithSeparator(choice.folder);
    lastChosenFolder_ = store_.DataFolder;
    port_.busy(true);
    bool loaded = false;
    loadedPrimaryKind_.reset();
    primaryKindOfContent_.reset();
    primaryReadAnything_ = false;
    RunGuarded([&] { loaded = LoadPrimaryFiles(choice); });
    if (loaded && primaryReadAnything_)
        loadedPrimaryKind_ = choice.kind;
    AnalyseFlights(analyses_);
    CheckTempMessages();
    UpdateTabVisibility();
    ChooseActivePage(remembered);
    port_.busy(false);
    return loaded;
}

bool Session::LoadPrimaryFiles(const PrimaryChoice& choice) {
    store_.PrimaryFileName = choice.name;
    primaryFiles_.clear();
    // A load that an error ended leaves what it had read in the lists; none of it may be
    // taken for the new flight when one of its files is absent.
    store_.PrimaryLevels.Clear();
    store_.ProfSamples.Clear();
    store_.PrimaryTu.Clear();
    store_.PrimaryCrd.Clear();
    store_.TdPeriods.Clear();
    if (IsLevelKind(choice.kind) && !LoadPrimaryLevels(choice))
        return false;
    // A chosen TU file is the telemetry file itself; otherwise the flight's ".tu".
    const bool chosenTu = choice.kind == vkt::FileKind::TuCrd && ExtensionOf(choice.name) != ".CRD";
    const std::string tuName = chosenTu ? choice.name : ReplaceExtension(choice.name, ".tu");
    const std::string crdName = ReplaceExtension(tuName, ".CRD");
    HeldError readError;
    readError.Run([&] {
        if (IsLevelKind(choice.kind))
            ReadPrimaryProfile(choice);
        const auto tuFile =
            chosenTu ? std::optional<fs::path>(choice.file) : FindFlightFile(choice.folder, tuName);
        if (tuFile && fs::is_regular_file(*tuFile)) {
            NoteRead(*tuFile);
            ReadTu(store_.PrimaryTu, port_, *tuFile);
        } else {
            port_.message(tuName + std::string(MissingSuffix));
        }
        if (const auto crdFile = FindFlightFile(choice.folder, crdName)) {
            NoteRead(*crdFile);
            ReadCrd(store_.PrimaryCrd, port_, *crdFile);
        } else {
            port_.message(crdName + std::string(MissingSuffix));
        }
        if (choice.kind != vkt::FileKind::AvkAp && settings_.TdRequest)
            ReadTelemetryPeriods(crdName);
    });
    if (!IsLevelKind(choice.kind))
        ResetPrimaryViews();
    const bool samplesRead =
        !store_.PrimaryTu.Empty() || !store_.PrimaryCrd.Empty() || !store_.ProfSamples.Empty();
    if (!IsLevelKind(choice.kind))
        primaryReadAnything_ = samplesRead;
    if (samplesRead)
        ProcessPrimary(store_, *series_, ProcessingSettings{settings_.SmoothVAscDelay});
    readError.Rethrow();

    caption_ = menu_.Enabled(MenuItem::idClearSecondary)
                   ? PrimaryAndSecondaryCaption(crdName, store_.SecondaryFileName)
                   : PrimaryCaption(crdName);
    menu_.Enable(MenuItem::idSecondary);
    menu_.Enable(MenuItem::idSecondaryM);
    menu_.Enable(MenuItem::idSecondaryLOT);
    return true;
}

bool Session::LoadPrimaryLevels(const PrimaryChoice& choice) {
    // The reader follows the file kind, not the extension: a ".TAE3" of kind 2 is read
    // as МАРЛ and Вектор levels.
    HeldError readError;
    NoteRead(choice.file);
    readError.Run([&] {
        if (choice.kind == vkt::FileKind::AvkAp)
            ReadTaeAvkAp(store_, port_, choice.file, LevelTarget::Primary);
        else
            ReadTaeMarlVektor(store_, port_, choice.file, LevelTarget::Primary);
    });
    ResetPrimaryViews();
    NoteCutFile(primaryWarnings_, choice.file);
    primaryKindOfContent_ =
        NoteOtherKind(primaryWarnings_, choice.file, choice.kind, store_.PrimaryLevels.Count());
    primaryReadAnything_ = !store_.PrimaryLevels.Empty() && !primaryKindOfContent_;
    analyses_.primarySounding =
        BuildSounding(store_.PrimaryLevels.Records(), store_.PrimaryDewPoints.Records());
    const std::string specialPoints = SpecialPointsFileName(choice.name);
    ShowPrimaryLevels(
        store_, *series_,
        FindFlightFile(choice.folder, specialPoints).value_or(choice.folder / specialPoints));
    readError.Rethrow();
    primaryLines_ = DecodedPage(ReadTextPage(choice.file), TextConversion::Cp1251ToUtf8());
    const std::string knName = KnTextName(choice.name);
    if (const auto knFile = FindFlightFile(choice.folder, knName)) {
        const std::size_t firstKnLine = primaryLines_.size();
        for (std::string& line :
             DecodedPage(ReadTextPage(*knFile, MaxTextPageLines, MaxTempFileBytes),
                         TextConversion::Cp1251ToUtf8()))
            primaryLines_.push_back(std::move(line));
        primaryTemp_ = DecodeFlightTemp(primaryLines_, firstKnLine);
    } else {
        port_.message(knName + std::string(MissingSuffix));
    }
    return !primaryLines_.empty();
}

void Session::ReadPrimaryProfile(const PrimaryChoice& choice) {
    for (const ProfileCandidate& candidate : RawProfileCandidates(choice.kind)) {
        const auto file =
            FindFlightFile(choice.folder, ReplaceExtension(choice.name, candidate.extension));
        if (!file)
            continue;
        NoteRead(*file);
        ReadProfile(store_, port_, *file, candidate.profFormat);
        menu_.Enable(MenuItem::idExportTraj);
        return;
    }
}

void Session::ReadTelemetryPeriods(const std::string& crdName) {
    // The period dialog shows its one filter entry; the flight dialog's file kind is not
    // touched, so it is the same after the dialog (and after an error) as before.
    const auto file = ChosenFile(ChooseFile(TelemetryPeriodDialog(crdName, store_.DataFolder)));
    if (!file)
        return;
    NoteRead(*file);
    AxisDefinition& timeAxis = series_->Chart(ChartId::ChrtTD).Axis(AxisId::Bottom);
    if (ExtensionOf(BareUpperName(*file)) == ".TD") {
        ReadTdPeriods(store_, port_, *file);
        periodTimesOfDay_ = true;
        timeAxis.labelFormat = AxisLabelFormat::DateTime;
    } else {
        ReadCdPeriods(store_, port_, *file);
        periodTimesOfDay_ = false;
        timeAxis.labelFormat = AxisLabelFormat::Value;
    }
}

std::vector<std::string> Session::Warnings() const {
    std::vector<std::string> warnings = primaryWarnings_;
    warnings.insert(warnings.end(), secondaryWarnings_.begin(), secondaryWarnings_.end());
    return warnings;
}

void Session::ResetPrimaryViews() {
    for (ChartId chart : ChartsInResetOrder)
        ResetZoom(chart);
    primaryLines_.clear();
    primaryWarnings_.clear();
    primaryTemp_.reset();
    series_->ClearPrimarySeries();
    analyses_.primarySounding.reset();
}

// --- Secondary load and clear --------------------------------------------------------

void Session::ResetSecondaryViews() {
    ResetZoom(ChartId::ChrtTemp);
    ResetZoom(ChartId::ChrtWind);
    secondaryLines_.clear();
    secondaryWarnings_.clear();
    secondaryTemp_.reset();
    series_->ClearSecondarySeries();
    analyses_.secondarySounding.reset();
}

std::string Session::SecondaryCaption() const {
    return PrimaryAndSecondaryCaption(store_.PrimaryFileName, store_.SecondaryFileName);
}

void Session::idSecondaryClick() {
    RunGuarded([&] {
        const int openedEntry = SecondaryEntryOf(FileKind());
        const auto answer = ChooseFile(SecondaryFlightDialog(openedEntry, store_.DataFolder));
        const auto file = ChosenFile(answer);
        if (!file)
            return;
        const vkt::FileKind chosenKind = FileKindOfSecondaryEntry(answer->filterIndex)
                                             .value_or(*FileKindOfSecondaryEntry(openedEntry));
        const std::string name = BareUpperName(*file);
        if (IsLevelKind(chosenKind) && !IsTaeName(name)) {
            settings_.FileKind = chosenKind;
            return;
        }
        port_.busy(true);
        RunGuarded([&] { LoadSecondaryFlight(*file, name, chosenKind); });
        AnalyseSecondaryFlight(analyses_);
        CheckTempMessages();
        port_.busy(false);
        UpdateTabVisibility();
        settings_.FileKind = chosenKind;
    });
}

void Session::LoadSecondaryFlight(const fs::path& file, const std::string& name,
                                  vkt::FileKind kind) {
    const fs::path folder = FolderOf(file);
    store_.SecondaryFileName = name;
    secondarySystem_ = GroundSystemOfFlight(kind, name);
    HeldError readError;
    readError.Run([&] {
        if (kind == vkt::FileKind::AvkAp)
            ReadTaeAvkAp(store_, port_, file, LevelTarget::Secondary);
        else if (kind == vkt::FileKind::MarlVektor)
            ReadTaeMarlVektor(store_, port_, file, LevelTarget::Secondary);
    });
    menu_.Enable(MenuItem::idClearSecondary);
    ResetSecondaryViews();
    if (IsLevelKind(kind)) {
        NoteCutFile(secondaryWarnings_, file);
        NoteOtherKind(secondaryWarnings_, file, kind, store_.SecondaryLevels.Count());
    }
    std::string current = name;
    if (IsLevelKind(kind)) {
        analyses_.secondarySounding =
            BuildSounding(store_.SecondaryLevels.Records(), store_.SecondaryDewPoints.Records());
        ShowSecondaryLevels(store_, *series_);
        readError.Rethrow();
        secondaryLines_ = DecodedPage(ReadTextPage(file), TextConversion::Cp1251ToUtf8());
        current = KnTextName(name);
        if (const auto knFile = FindFlightFile(folder, current)) {
            const std::size_t firstKnLine = secondaryLines_.size();
            for (std::string& line :
                 DecodedPage(ReadTextPage(*knFile, MaxTextPageLines, MaxTempFileBytes),
                             TextConversion::Cp1251ToUtf8()))
                secondaryLines_.push_back(std::move(line));
            secondaryTemp_ = DecodeFlightTemp(secondaryLines_, firstKnLine);
        } else {
            port_.message(current + std::string(MissingSuffix));
        }
    }
    store_.SecondaryTu.Clear();
    store_.SecondaryCrd.Clear();
    readError.Run([&] {
        const std::string tuName = ReplaceExtension(current, ".tu");
        if (const auto tuFile = FindFlightFile(folder, tuName))
            ReadTu(store_.SecondaryTu, port_, *tuFile);
        else
            port_.message(tuName + std::string(MissingSuffix));
        const std::string crdName = ReplaceExtension(tuName, ".CRD");
        if (const auto crdFile = FindFlightFile(folder, crdName))
            ReadCrd(store_.SecondaryCrd, port_, *crdFile);
        else
            port_.message(crdName + std::string(MissingSuffix));
    });
    // Coordinates without telemetry are not charted.
    if (!store_.SecondaryTu.Empty())
        ShowSecondaryTuCrd(store_, *series_);
    readError.Rethrow();
    caption_ = SecondaryCaption();
}

// The АВК-М and АВК-ЛОТ loads: the primary page, the flight dialog, a name the load
// accepts, then the load under the busy cursor and the tabs refreshed.
void Session::ChooseAndLoadSecondary(const FileDialogRequest& dialog,
                                     bool (*accepted)(std::string_view name), SecondaryLoad load) {
    RunGuarded([&] {
        SelectPage(TabPage::tsPrimary);
        const auto file = ChosenFile(ChooseFile(dialog));
        if (!file)
            return;
        const std::string name = BareUpperName(*file);
        if (!accepted(name))
            return;
        store_.SecondaryDataFolder = FolderWithSeparator(FolderOf(*file));
        port_.busy(true);
        RunGuarded([&] { (this->*load)(*file, name); });
        AnalyseSecondaryFlight(analyses_);
        CheckTempMessages();
        port_.busy(false);
        UpdateTabVisibility();
    });
}

void Session::idSecondaryMClick() {
    ChooseAndLoadSecondary(KnFlightDialog(SecondaryDialogFolder()), IsKnLevelName,
                           &Session::LoadKnFlight);
}

void Session::LoadKnFlight(const fs::path& file, const std::string& name) {
    store_.SecondaryFileName = name;
    secondarySystem_ = GroundSystem::AvkM;
    HeldError readError;
    readError.Run([&] { ReadKnLevels(store_, port_, file); });
    caption_ = SecondaryCaption();
    menu_.Enable(MenuItem::idClearSecondary);
    ResetSecondaryViews();
    NoteCutFile(secondaryWarnings_, file);
    analyses_.secondarySounding = BuildSounding(store_.SecondaryLevels.Records());
    ShowSecondaryLevels(store_, *series_);
    readError.Rethrow();
    // The АВК-М text is written in the DOS code page 866.
    secondaryLines_ = DecodedPage(ReadTextPage(file), TextConversion::Cp866ToUtf8());
    store_.SecondaryTu.Clear();
    store_.SecondaryCrd.Clear();
    // The telemetry file is the level file's name without its extension (KN123456.789
    // gives KN123456); when it is absent nothing is reported.
    const std::string telemetryName = ReplaceExtension(file.filename().string(), "");
    const auto telemetry =
        telemetryName.empty() ? std::nullopt : FindFlightFile(FolderOf(file), telemetryName);
    if (!telemetry)
        return;
    readError.Run([&] { ReadKnTelemetry(store_, port_, *telemetry); });
    ShowSecondaryTuCrd(store_, *series_);
    readError.Rethrow();
}

void Session::idSecondaryLOTClick() {
    ChooseAndLoadSecondary(EdtFlightDialog(SecondaryDialogFolder()), IsEdtName,
                           &Session::LoadEdtFlight);
}

void Session::LoadEdtFlight(const fs::path& file, const std::string& name) {
    store_.SecondaryFileName = name;
    secondarySystem_ = GroundSystem::AvkLot;
    ReadEdtLevels(store_, port_, file);
    caption_ = SecondaryCaption();
    menu_.Enable(MenuItem::idClearSecondary);
    ResetSecondaryViews();
    if (auto cut = EdtCutWarning(file))
        secondaryWarnings_.push_back(std::move(*cut));
    analyses_.secondarySounding = BuildSounding(store_.SecondaryLevels.Records());
    ShowSecondaryLevels(store_, *series_);
    const std::string resName = ReplaceExtension(name, ".RES");
    const auto resFile = FindFlightFile(FolderOf(file), resName);
    if (!resFile)
        throw InOutError("Cannot open file \"" + (FolderOf(file) / resName).string() +
                         "\". No such file or directory");
    secondaryLines_ = DecodedPage(ReadTextPage(*resFile), TextConversion::Cp1251ToUtf8());
    store_.SecondaryTu.Clear();
    store_.SecondaryCrd.Clear();
    const auto coordinates = ChosenFile(ChooseFile(CoordinateDialog(file)));
    if (!coordinates)
        return;
    // A coordinate file that gives no coordinates charts none; its reader has said so.
    bool read = false;
    try {
        read = ReadResCoordinates(store_, port_, *coordinates);
    } catch (const std::exception&) {
        read = false;
    }
    if (read)
        ShowSecondaryTuCrd(store_, *series_);
}

void Session::idSecondaryBufrClick() {
    ChooseAndLoadSecondary(
        BufrFlightDialog(SecondaryDialogFolder()), [](std::string_view) { return true; },
        &Session::LoadBufrFlight);
}

void Session::LoadBufrFlight(const fs::path& file, const std::string& name) {
    const std::optional<BufrTemp> temp = ReadBufrTemp(port_, file);
    if (!temp)
        return;
    store_.SecondaryFileName = name;
    caption_ = SecondaryCaption();
    menu_.Enable(MenuItem::idClearSecondary);
    ResetSecondaryViews();
    PutBufrTempLevels(*temp, store_);
    analyses_.secondarySounding = BuildSounding(store_.SecondaryLevels.Records());
    ShowSecondaryLevels(store_, *series_);
    secondaryLines_ = BufrTempLines(*temp, file.filename().string());
    store_.SecondaryTu.Clear();
    store_.SecondaryCrd.Clear();
}

void Session::idClearSecondaryClick() {
    RunGuarded([&] {
        caption_ = PrimaryCaption(store_.PrimaryFileName);
        secondarySystem_.reset();
        ResetSecondaryViews();
        AnalyseSecondaryFlight(analyses_);
        CheckTempMessages();
        UpdateTabVisibility();
        menu_.Disable(MenuItem::idClearSecondary);
    });
}

// The messages are checked against the flights as analysed after the command.
void Session::CheckTempMessages() {
    if (primaryTemp_)
        CheckFlightTemp(*primaryTemp_, analyses_.primarySounding, analyses_.primary,
                        store_.PrimaryFileName);
    if (secondaryTemp_)
        CheckFlightTemp(*secondaryTemp_, analyses_.secondarySounding, analyses_.secondary,
                        store_.SecondaryFileName);
}

// --- Trajectory export ----------------------------------------------------------------

// The station file is read from, and the document written into, the primary flight's
// folder, whatever folder a later dialog showed. A missing station file or a station
// without both coordinates ends the export without a word; a failed write keeps the
// earlier document, shows the command's failure message and then the error.
template <class Writer>
void Session::ExportTrajectory(std::string_view extension, std::string_view doneMessage,
                               std::string_view failedMessage, Writer&& write) {
    RunGuarded([&] {
        const fs::path folder = store_.DataFolder;
        const auto stationFile = PrimaryStationFile(store_);
        if (!stationFile)
            return;
        const auto station = StationForExport(*stationFile, primaryKind_.value_or(FileKind()));
        if (!station)
            return;
        const std::vector<TrajectoryPoint> points =
            TrajectoryPoints(*station, RadarSeriesOf(*series_));
        const std::string documentName = ReplaceExtension(store_.PrimaryFileName, extension);
        const fs::path document =
            FindFlightFile(folder, documentName).value_or(folder / documentName);
        try {
            write(document, *station, points);
        } catch (const std::exception&) {
            port_.message(failedMessage);
            throw;
        }
        port_.message(doneMessage);
    });
}

void Session::idGMStaticClick() {
    ExportTrajectory(StaticMapPageExtension, "Google статика  OK!", "Google статика ашипка!",
                     [this](const fs::path& page, const StationInfo& station,
                            const std::vector<TrajectoryPoint>& points) {
                         WriteStaticMapPage(page, station, points, settings_.StaticMapEndpoint);
                     });
}

void Session::idKMLClick() {
    ExportTrajectory(KmlDocumentExtension, "KML OK!", "KML ашипка!",
                     [](const fs::path& document, const StationInfo& station,
                        const std::vector<TrajectoryPoint>& points) {
                         WriteKmlDocument(document, station, points);
                     });
}

// --- Data export ------------------------------------------------------------------

DataExportSources Session::ExportSources() const {
    return {store_,
            *series_,
            analyses_,
            primaryKind_.value_or(FileKind()),
            PrimaryGroundSystem(),
            menu_.Enabled(MenuItem::idExportTraj),
            primaryFiles_,
            primaryTemp_ ? &*primaryTemp_ : nullptr};
}

std::optional<GroundSystem> Session::PrimaryGroundSystem() const {
    if (!primaryKind_)
        return std::nullopt;
    return GroundSystemOfFlight(*primaryKind_, store_.PrimaryFileName);
}

bool Session::DataExportEnabled(DataExport what) const {
    return vkt::DataExportEnabled(what, ExportSources());
}

ExchangeFlight Session::PrimaryExchangeFlight() const {
    return vkt::PrimaryExchangeFlight(ExportSources());
}

void Session::ExportData(DataExport what) {
    RunGuarded([&] { RunDataExport(what, ExportSources(), port_, exportFolder_); });
}

void Session::NoteRead(const fs::path& file) {
    primaryFiles_.push_back(file.filename().string());
}

// --- Small commands and views --------------------------------------------------------

void Session::mniTDRequestClick() {
    settings_.TdRequest = !settings_.TdRequest;
}

void Session::SelectPage(TabPage page) {
    if (tabs_.Shown(page))
        activePage_ = page;
}

void Session::UpdateTabVisibility() {
    tabs_ = VisibleTabs(TabContents{[this](SeriesName name) {
                                        const ChartSeries* series =
                                            series_->FindSeries(name.Text());
                                        return series ? series->Count() : 0;
                                    },
                                    !primaryLines_.empty(), !secondaryLines_.empty()});
    if (activePage_ && !tabs_.Shown(*activePage_))
        activePage_ = tabs_.FirstShown();
}

void Session::ChooseActivePage(std::optional<TabPage> remembered) {
    activePage_ = remembered && tabs_.Shown(*remembered) ? remembered : tabs_.FirstShown();
}

std::optional<FileDialogAnswer> Session::ChooseFile(const FileDialogRequest& request) {
    std::optional<FileDialogAnswer> answer = port_.chooseFile(request);
    if (const auto file = ChosenFile(answer))
        lastChosenFolder_ = FolderWithSeparator(FolderOf(*file));
    return answer;
}

// The АВК-М and АВК-ЛОТ dialogs open in the folder of their last flight; until one was
// chosen, in the folder of the last file chosen in any dialog.
std::string Session::SecondaryDialogFolder() const {
    return store_.SecondaryDataFolder.empty() ? lastChosenFolder_ : store_.SecondaryDataFolder;
}

void Session::ResetZoom(ChartId chart) {
    ++zoomResets_[static_cast<std::size_t>(chart)];
}

std::uint64_t Session::ZoomResets(ChartId chart) const {
    return zoomResets_[static_cast<std::size_t>(chart)];
}

} // namespace vkt
