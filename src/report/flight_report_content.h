// What the report of a flight says, before any of it is laid out on a page: the header
// (station, flight, launch, the ground systems of both flights), the diagram's flights
// and projection, the index panel's rows, the levels tables with their special levels, the
// charts that have a page, and the comparison of both flights. Built from the session's
// analyses and store alone; the window's printer and PDF writer only place it on pages.
#pragma once

#include "analysis/flight_analyses.h"
#include "charts/chart_definition.h"
#include "diagram/diagram_projection.h"
#include "diagram/index_rows.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vkt {

class Session;

struct ReportHeader {
    std::string station;             // "Станция: индекс 27612, 55.750° с. ш., ..."
    std::optional<int> stationIndex; // the synoptic index of the station file
    std::string flight;              // the primary flight's file name, the secondary's when alone
    std::string launch;              // "31.12.2008 06:30"; empty when the name does not tell
    std::string groundSystems; // "Наземные системы: МАРЛ и Вектор; вторичный выпуск ..."
};

// The line at the top of every page: "Станция 27612 · 20081231-0630.TAE03 · запуск
// 31.12.2008 06:30" (what the header knows of the three).
std::string RunningHeader(const ReportHeader& header);

// The diagram of page 1: the soundings and the analysis whose parcel is drawn point into
// the session's analyses and live as long as they do.
struct ReportDiagram {
    const Sounding* primary = nullptr;
    const Sounding* secondary = nullptr;
    const SoundingAnalysis* analysis = nullptr;
    DiagramProjection projection = DiagramProjection::Emagram;
};

struct ReportIndexPanel {
    // "Величина", "Ед.", then the flight of each value column: "Первичный" and
    // "Вторичный", or "Вторичный" alone for a flight with only a secondary.
    std::vector<std::string> columnHeads;
    std::vector<IndexRow> rows; // a second value column only when two flights are shown
    bool twoFlights = false;
    std::string method; // "Метод: ..."
};

inline constexpr std::array<std::string_view, 7> LevelTableHeads{
    "P, гПа", "H, гпм", "T, °C", "Td, °C", "U, %", "D, °", "V, м/с"};
using LevelTableRow = std::array<std::string, LevelTableHeads.size()>;

struct ReportLevelTable {
    std::string title; // "Уровни выпуска", "Уровни вторичного выпуска"
    std::vector<LevelTableRow> rows;
    bool analysed = false;                // the special levels below are known
    std::vector<std::string> tropopauses; // "1) p 250.0 гПа, H 10520 гпм, T -55.1 °C"
    std::vector<std::string> maxWinds;    // "1) p 240.0 гПа, H 10600 гпм, 42.0 м/с, 270°"
};

struct ReportChartPage {
    ChartId chart;
    std::string title; // "Температура и Влажность: <the chart's hint>"
};

inline constexpr std::array<std::string_view, 6> ComparisonHeads{"Слой",  "n",       "ΔT, °C",
                                                                 "ΔU, %", "ΔV, м/с", "ΔD, °"};
using ComparisonRow = std::array<std::string, ComparisonHeads.size()>;

struct ReportComparison {
    std::vector<ComparisonRow> rows; // the height layers, then the pressure layers
};

struct FlightReport {
    ReportHeader header;
    ReportDiagram diagram;
    std::optional<ReportIndexPanel> indices;   // none when neither flight was analysed
    std::vector<ReportLevelTable> levelTables; // the primary's, then the secondary's
    std::vector<ReportChartPage> chartPages;   // the window's charts that hold points
    std::optional<ReportComparison> comparison;
};

// The report of the flights on view in the session, its diagram in the projection given.
FlightReport BuildFlightReport(const Session& session, DiagramProjection projection);

// Whether the report shows any level: without one there is nothing to report.
bool ReportHasLevels(const FlightReport& report);

} // namespace vkt
