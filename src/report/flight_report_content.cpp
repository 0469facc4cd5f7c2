#include "report/flight_report_content.h"

#include "charts/series_catalogue.h"
#include "commands/session.h"
#include "diagram/analysis_words.h"
#include "export/station_info.h"
#include "flights/flight_files.h"
#include "store/launch_time.h"
#include "store/misc_lib.h"

#include <cstdio>

namespace vkt {

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Optional(const std::optional<double>& value, int decimals) {
    return value ? Fixed(*value, decimals) : std::string(MissingValue);
}

template <class Value> const Value* Pointer(const std::optional<Value>& value) {
    return value ? &*value : nullptr;
}

// The analysis of a flight that read a level; none for a flight without one.
const SoundingAnalysis* AnalysisOf(const std::optional<Sounding>& sounding,
                                   const std::optional<SoundingAnalysis>& analysis) {
    return HasLevels(sounding) ? Pointer(analysis) : nullptr;
}

// "31.12.2008 06:30" of the flight's name; empty when it names no launch time.
std::string LaunchText(std::string_view flightName) {
    const auto launch = LaunchOfFlightName(flightName);
    if (!launch || !launch->timeOfDay)
        return {};
    const std::chrono::year_month_day& date = launch->date.date;
    const auto minutes = launch->timeOfDay->count();
    char text[32];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d %02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                  static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return text;
}

void AddStation(ReportHeader& header, const SoundingStore& store) {
    const std::optional<std::filesystem::path> file = PrimaryStationFile(store);
    std::optional<StationInfo> station;
    try {
        if (file)
            station = ReadStationInfo(*file);
    } catch (const std::exception&) { // a bad station file only leaves the line short
    }
    if (!station) {
        header.station = "Станция: сведений нет (" +
                         ReplaceExtension(store.PrimaryFileName, StationInfoExtension) +
                         " отсутствует)";
        return;
    }
    header.stationIndex = station->SynopticIndex;
    header.station = "Станция: индекс " + std::to_string(station->SynopticIndex);
    if (station->Located())
        header.station += ", " + Fixed(station->Latitude, 3) + "° с. ш., " +
                          Fixed(station->Longitude, 3) + "° в. д.";
    header.station += ", высота " + Fixed(station->HeightKm * 1000, 0) + " м";
}

std::string SystemName(std::optional<GroundSystem> system, std::optional<FileKind> kind) {
    if (system)
        return std::string(GroundSystemName(*system));
    return kind ? std::string(FileKindName(*kind)) : std::string(MissingValue);
}

ReportHeader HeaderOf(const Session& session, bool primaryShown) {
    const SoundingStore& store = session.Store();
    ReportHeader header;
    AddStation(header, store);
    const std::string& flight = primaryShown ? store.PrimaryFileName : store.SecondaryFileName;
    header.flight = flight;
    header.launch = LaunchText(flight);
    header.groundSystems = "Наземные системы: ";
    if (primaryShown)
        header.groundSystems += SystemName(session.PrimaryGroundSystem(), session.PrimaryKind());
    if (session.SecondaryShown()) {
        if (primaryShown)
            header.groundSystems += "; ";
        header.groundSystems += "вторичный выпуск " + store.SecondaryFileName + ": " +
                                SystemName(session.SecondaryGroundSystem(), std::nullopt);
    }
    return header;
}

std::optional<ReportIndexPanel> IndexPanelOf(const FlightAnalyses& analyses) {
    const SoundingAnalysis* primary = AnalysisOf(analyses.primarySounding, analyses.primary);
    const SoundingAnalysis* secondary = AnalysisOf(analyses.secondarySounding, analyses.secondary);
    if (!primary && !secondary)
        return std::nullopt;
    ReportIndexPanel panel;
    panel.columnHeads = {"Величина", "Ед."};
    for (std::string& head : IndexValueHeads(primary != nullptr, secondary != nullptr))
        panel.columnHeads.push_back(std::move(head));
    panel.rows = primary ? IndexRows(*primary, secondary) : IndexRows(*secondary, nullptr);
    panel.twoFlights = primary && secondary;
    panel.method = "Метод: " + std::string(MethodInRussian());
    return panel;
}

std::string Numbered(std::size_t index, const std::string& text) {
    return std::to_string(index + 1) + ") " + text;
}

ReportLevelTable LevelTableOf(std::string title, const Sounding& sounding,
                              const SoundingAnalysis* analysis) {
    ReportLevelTable table;
    table.title = std::move(title);
    for (const SoundingLevel& level : sounding.levels)
        table.rows.push_back({Fixed(level.p, 1), Fixed(level.z, 0), Fixed(level.t, 1),
                              Optional(level.td, 1), Optional(level.rh, 0), Optional(level.dir, 0),
                              Optional(level.speed, 1)});
    if (!analysis)
        return table;
    table.analysed = true;
    for (std::size_t i = 0; i < analysis->tropopauses.size(); ++i) {
        const LevelPoint& level = analysis->tropopauses[i];
        table.tropopauses.push_back(Numbered(i, "p " + Fixed(level.p, 1) + " гПа, H " +
                                                    Fixed(level.z, 0) + " гпм, T " +
                                                    Fixed(level.t, 1) + " °C"));
    }
    for (std::size_t i = 0; i < analysis->maxWinds.size(); ++i) {
        const MaxWind& wind = analysis->maxWinds[i];
        table.maxWinds.push_back(
            Numbered(i, "p " + Fixed(wind.p, 1) + " гПа, H " + Fixed(wind.z, 0) + " гпм, " +
                            Fixed(wind.speed, 1) + " м/с, " + Fixed(wind.dir, 0) + "°"));
    }
    return table;
}

std::vector<ReportChartPage> ChartPagesOf(const SeriesCatalogue& catalogue) {
    std::vector<ReportChartPage> pages;
    for (const ChartDefinition& definition : catalogue.Charts()) {
        bool hasPoints = false;
        for (const ChartSeries* series : catalogue.SeriesOfChart(definition.id))
            hasPoints = hasPoints || !series->Empty();
        if (hasPoints)
            pages.push_back({definition.id, definition.tabCaption + ": " + definition.hint});
    }
    return pages;
}

// "0.25 ± 1.10"; "—" for a layer without the difference.
std::string MeanAndDeviation(const DifferenceStatistics& statistics) {
    if (!statistics.mean)
        return std::string(MissingValue);
    std::string text = Fixed(*statistics.mean, 2);
    if (statistics.std)
        text += " ± " + Fixed(*statistics.std, 2);
    return text;
}

ReportComparison ComparisonOf(const FlightComparison& comparison) {
    ReportComparison report;
    const auto add = [&report](const LayerStatistics& layer, std::string name) {
        report.rows.push_back({std::move(name), std::to_string(layer.n), MeanAndDeviation(layer.dT),
                               MeanAndDeviation(layer.dRH), MeanAndDeviation(layer.dSpeed),
                               MeanAndDeviation(layer.dDir)});
    };
    for (const LayerStatistics& layer : comparison.heightLayers)
        add(layer, HeightLayerInRussian(layer));
    for (const LayerStatistics& layer : comparison.pressureLayers)
        add(layer, PressureLayerInRussian(layer));
    return report;
}

} // namespace

std::string RunningHeader(const ReportHeader& header) {
    std::string line;
    const auto add = [&line](const std::string& part) {
        if (part.empty())
            return;
        if (!line.empty())
            line += " · ";
        line += part;
    };
    if (header.stationIndex)
        add("Станция " + std::to_string(*header.stationIndex));
    add(header.flight);
    if (!header.launch.empty())
        add("запуск " + header.launch);
    return line;
}

FlightReport BuildFlightReport(const Session& session, DiagramProjection projection) {
    const FlightAnalyses& analyses = session.Analyses();
    const bool primaryShown =
        HasLevels(analyses.primarySounding) || !HasLevels(analyses.secondarySounding);
    FlightReport report;
    report.header = HeaderOf(session, primaryShown);
    const SoundingAnalysis* primary = AnalysisOf(analyses.primarySounding, analyses.primary);
    report.diagram = {
        Pointer(analyses.primarySounding), Pointer(analyses.secondarySounding),
        primary ? primary : AnalysisOf(analyses.secondarySounding, analyses.secondary), projection};
    report.indices = IndexPanelOf(analyses);
    if (HasLevels(analyses.primarySounding))
        report.levelTables.push_back(
            LevelTableOf("Уровни выпуска", *analyses.primarySounding, Pointer(analyses.primary)));
    if (HasLevels(analyses.secondarySounding))
        report.levelTables.push_back(LevelTableOf(
            "Уровни вторичного выпуска", *analyses.secondarySounding, Pointer(analyses.secondary)));
    report.chartPages = ChartPagesOf(session.Series());
    if (analyses.comparison && ExtraPageShown(ExtraPage::tsCompare, analyses))
        report.comparison = ComparisonOf(*analyses.comparison);
    return report;
}

bool ReportHasLevels(const FlightReport& report) {
    return !report.levelTables.empty();
}

} // namespace vkt
